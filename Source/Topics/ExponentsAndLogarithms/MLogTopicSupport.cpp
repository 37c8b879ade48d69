#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"

#include "Common/Document/MGenerator.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomNumbers.h"

namespace {

constexpr int kChoiceTries = 1000;

} // namespace

MExpression randomLogBase(int option, int largest)
{
    switch (option) {
    case logBase10:
        return MExpression(10);
    case logBaseE:
        return MExpression("e");
    case logBase10OrE:
        return chance(50) ? MExpression(10) : MExpression("e");
    default:
        if (chance(5))
            return MExpression(10);
        if (chance(5))
            return MExpression("e");
        return MExpression(randomInt(2, largest));
    }
}

MExpression logarithmOf(const MExpression& base, const MExpression& argument)
{
    MExpression out;
    makeLog(out, base, argument);
    return out;
}

MExpression nonzeroIntegerOrTenth(int lo, int hi, bool integer, int avoid)
{
    if (!integer)
        return randomNumberExpression(lo, hi, kindRandomDecimal, true, avoid, 0, 1);
    // Bounded so that a range holding only the value to avoid still ends.
    int v = randomInt(lo, hi, true);
    for (int tries = 0; avoid != 0 && v == avoid && tries < 1000; ++tries)
        v = randomInt(lo, hi, true);
    return MExpression(v);
}

const char* logBaseWord(int option)
{
    static const char* const kWords[] = {"Common ", "Natural ", "Common or Natural ", ""};
    return kWords[option >= logBase10 && option <= logBaseAny ? option : logBaseAny];
}

const char* numberTypeWord(int type)
{
    static const char* const kWords[] = {"Numeric ", "Algebraic ", ""};
    return kWords[type >= 0 && type <= 2 ? type : 2];
}

const char* solvePrompt(int precision)
{
    return precision == 1 ? "Solve: " : "Solve.  Round to the ten-thousandths place: ";
}

const char* solveDirections(int precision)
{
    return precision == 1 ? "Solve each equation."
                          : "Solve each equation.  Round your answers to the nearest ten-thousandth.";
}

bool placeWrongChoices(const MGenerator& generator, int first, const std::function<bool(int choice)>& place)
{
    for (int choice = first; choice <= 4; ++choice) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed && !generator.stopRequested(); ++tries)
            placed = place(choice);
        if (!placed)
            return false;
    }
    return true;
}
