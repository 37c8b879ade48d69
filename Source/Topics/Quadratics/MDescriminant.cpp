#include "Topics/Quadratics/MDescriminant.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MDescriminantOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MDescriminantGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1}, {"number size", 3, 0, 9},       {"directions", 2, 0, 2},
    {"equation form", 1, 0, 3},   {"classify rational", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_FIND", G::optDirectionsKind},
    {MControl::radioGroup, "IDC_RIGHTZERO", G::optEquationForm},
    {MControl::checkBox, "IDC_DESCRIMINATE", G::optClassifyRational},
};

// Number size, directions kind, equation form, classify rational.
const qint32 kPresets[3][4] = {{1, 0, 0, 0}, {3, 2, 1, 0}, {5, 2, 3, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kBounds[10] = {4, 6, 8, 10, 12, 14, 16, 20, 50, 100};

// Prompt, directions and title of each directions kind.
struct DirectionsTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

const DirectionsTexts kTexts[3] = {
    {"Find the discriminant: ", "Find the value of the discriminant of each quadratic equation.",
     "Finding the Discriminant"},
    {"State the number of real solutions: ",
     "Use the discriminant to determine the number of real solutions to each equation.",
     "Using the Discriminant to Find the Number of Real Solutions"},
    {"Find the discriminant & state the number and type of solutions: ",
     "Find the discriminant of each quadratic equation then state the number and type of solutions.",
     "Finding the Discriminant, Number, and Types of Solutions"},
};

long long discriminantOf(int a, int b, int c)
{
    return 1LL * b * b - 4LL * a * c;
}

bool isSquare(long long d)
{
    return d >= 0 && d <= 0x7fffffff && largestSquareFactor(static_cast<int>(d)) == d;
}

// Whether D fits the target; "no real solutions" also takes D = 0.
bool fitsTarget(int target, long long d)
{
    switch (target) {
    case G::oneReal:
        return d == 0;
    case G::twoRational:
        return d > 0 && isSquare(d);
    case G::twoIrrational:
        return d > 0 && !isSquare(d);
    case G::noReal:
        return d <= 0;
    default:
        return true;
    }
}

// The equations with one real solution within the bound are k(sx + t)^2
// expanded: a = ks^2, b = 2kst, c = kt^2 with s > 0, t != 0 and s, t coprime;
// each such equation has exactly one such form. Calls visit for each (s, t)
// with the largest |k| the bound leaves.
template <class Visit> void forEachDoubleRootForm(int bound, Visit visit)
{
    for (int s = 1; s * s <= bound; ++s) {
        for (int t = 1; t * t <= bound; ++t) {
            if (gcd(s, t) != 1)
                continue;
            const int largest = std::min({bound / (s * s), bound / (t * t), bound / (2 * s * t)});
            if (largest > 0 && !visit(s, t, largest))
                return;
        }
    }
}

// One of the equations with one real solution, every one within the bound
// equally likely, as a draw of the three coefficients until b^2 = 4ac would
// give them; built directly since at the larger bounds hardly one draw in
// ten thousand has that discriminant.
void drawDoubleRoot(int bound, int& a, int& b, int& c)
{
    int count = 0;
    forEachDoubleRootForm(bound, [&count](int, int, int largest) {
        count += 4 * largest;
        return true;
    });
    int pick = randomInt(0, count - 1);
    forEachDoubleRootForm(bound, [&](int s, int t, int largest) {
        if (pick >= 4 * largest) {
            pick -= 4 * largest;
            return true;
        }
        // Four signs for each size of k: the sign of k and the sign of t.
        const int k = (pick / 4 + 1) * (pick % 2 == 0 ? 1 : -1);
        const int signedT = pick % 4 < 2 ? t : -t;
        a = k * s * s;
        b = 2 * k * s * signedT;
        c = k * signedT * signedT;
        return false;
    });
}

} // namespace

MAfterRules MDescriminantOptions::applyDialogRules()
{
    setRangeText(QString::number(G::numberSizeBound(value(G::optNumberSize))));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MDescriminantGenerator)

MDescriminantGenerator::MDescriminantGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDescriminantOptions>(), kDirectionsNotSet, "Using the Discriminant",
                 m_nSpaceTrailing);
}

int MDescriminantGenerator::numberSizeBound(int position)
{
    return position >= 0 && position <= 9 ? kBounds[position] : 13;
}

// A working copy may hold a kind the dialog cannot give; it reads as the
// nearest one.
int MDescriminantGenerator::directionsKind() const
{
    return std::clamp(option(optDirectionsKind), 0, 2);
}

int MDescriminantGenerator::target() const
{
    switch (directionsKind()) {
    case 0:
        return anyKind;
    case 2:
        if (option(optClassifyRational) != 0)
            return randomInt(1, 4);
        {
            const int kind = randomInt(1, 3);
            return kind == twoIrrational ? noReal : kind;
        }
    default:
        if (chance(33))
            return oneReal;
        if (chance(50))
            return noReal;
        return chance(50) ? twoRational : twoIrrational;
    }
}

void MDescriminantGenerator::drawCoefficients(int& na, int& nb, int& nc) const
{
    const int n = numberSizeBound(option(optNumberSize));
    na = randomInt(-n, n, true);
    nb = randomInt(-n, n);
    nc = randomInt(-n, n);
}

bool MDescriminantGenerator::drawQuadratic()
{
    variable = randomVariable();
    const int goal = target();
    if (goal == oneReal) {
        drawDoubleRoot(numberSizeBound(option(optNumberSize)), a, b, c);
        return true;
    }
    for (int tries = 0; tries < maxRedraws; ++tries) {
        drawCoefficients(a, b, c);
        if ((b != 0 || c != 0) && fitsTarget(goal, discriminantOf(a, b, c)))
            return true;
    }
    return false;
}

MMathList MDescriminantGenerator::equationList() const
{
    const int n = numberSizeBound(option(optNumberSize));
    MExpression left = MExpression(a) * variable * variable + MExpression(b) * variable + MExpression(c);
    MExpression right(0);
    apply(left, MExpression::opSimplify);
    apply(right, MExpression::opSimplify);
    disguiseEquationSides(left, right, variable, MExpression(a), MExpression(b), MExpression(c),
                          option(optEquationForm), n, true);
    return MMathList(MMathObject(MEquation(left, right)));
}

MMathList MDescriminantGenerator::answerList(int na, int nb, int nc, bool randomType) const
{
    const long long d = discriminantOf(na, nb, nc);
    int type = d < 0 ? noReal : (d == 0 ? oneReal : (isSquare(d) ? twoRational : twoIrrational));
    if (randomType)
        type = randomInt(1, 4);
    const bool classify = option(optClassifyRational) != 0;
    const char* word = type == noReal ? "None" : (type == oneReal ? "One" : "Two");
    const char* phrase = "two imaginary solutions";
    if (type == oneReal)
        phrase = classify ? "one rational solution" : "one real solution";
    else if (type == twoRational)
        phrase = classify ? "two rational solutions" : "two real solutions";
    else if (type == twoIrrational)
        phrase = classify ? "two irrational solutions" : "two real solutions";
    const MExpression value(static_cast<int>(d));
    switch (directionsKind()) {
    case 0:
        return MMathList(MMathObject(value));
    case 1:
        return MMathList(MMathObject(word));
    default: {
        MMathList list{MMathObject(value)};
        list.append(MMathObject("; "));
        list.append(MMathObject(phrase));
        return list;
    }
    }
}

// The typical errors: the type alone wrong, or the discriminant taken with
// the sign of c or a lost, b and c exchanged, the 4 forgotten, or of
// another equation altogether.
MMathList MDescriminantGenerator::wrongAnswerList() const
{
    const bool randomType = chance(65);
    int na = a, nb = b, nc = c;
    if (!randomType || chance(30)) {
        if (chance(80)) {
            switch (randomInt(0, 3)) {
            case 0:
                nc = -nc;
                break;
            case 1:
                std::swap(nb, nc);
                break;
            case 2:
                na = -na;
                break;
            default:
                if (na % 4 == 0) {
                    na /= 4;
                } else if (nc % 4 == 0) {
                    nc /= 4;
                } else if (na % 2 == 0 && nc % 2 == 0) {
                    na /= 2;
                    nc /= 2;
                }
                break;
            }
        } else {
            drawCoefficients(na, nb, nc);
        }
    }
    return answerList(na, nb, nc, randomType);
}

MQuestion* MDescriminantGenerator::generateQuestion()
{
    if (!drawQuadratic())
        return nullptr;
    const int kind = directionsKind();
    const qint32 signature[6] = {a, b, c, option(optEquationForm), 0, 0};
    const DirectionsTexts& texts = kTexts[kind];
    auto question = startQuestion(kindCode, signature, texts.prompt);
    directions = texts.directions;
    description = texts.title;
    question->setQuestion(equationList());
    question->setChoiceList(0, answerList(a, b, c, false), true);
    if (kind == 1) {
        offerTextChoices(*question, {"None", "One", "Two"});
        question->setNumChoices(3);
        question->setNumChoicesShown(std::min(preferenceNumChoices(), 3));
    } else if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongAnswerList(); })) {
        return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
