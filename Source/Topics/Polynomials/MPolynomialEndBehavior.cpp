#include "Topics/Polynomials/MPolynomialEndBehavior.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Polynomials/MPolynomialForGraph.h"
#include "ui_MPolynomialEndBehaviorOptions.h"

namespace {

using G = MPolynomialEndBehaviorGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"describe using", 0, 0, 1}, {"complexity", 0, 0, 1}, {"degree 2", 1, 0, 1},
    {"degree 3", 1, 0, 1},      {"degree 4", 1, 0, 1},       {"degree 5", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_ARROWNOTATION", G::optDescribeUsing},
    {MControl::radioGroup, "IDC_STATE", G::optComplexity},
    {MControl::checkBox, "IDC_DEGREE2", G::optDegree2},
    {MControl::checkBox, "IDC_DEGREE3", G::optDegree3},
    {MControl::checkBox, "IDC_DEGREE4", G::optDegree4},
    {MControl::checkBox, "IDC_DEGREE5", G::optDegree5},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::stateBehaviour},
                              {G::optDegree2, 1},
                              {G::optDegree3, 1},
                              {G::optDegree4, 1},
                              {G::optDegree5, 0}};
const MPresetValue kMedium[] = {{G::optComplexity, G::stateBehaviour},
                                {G::optDegree2, 0},
                                {G::optDegree3, 1},
                                {G::optDegree4, 1},
                                {G::optDegree5, 1}};
const MPresetValue kHard[] = {{G::optComplexity, G::sketchShape},
                              {G::optDegree2, 1},
                              {G::optDegree3, 1},
                              {G::optDegree4, 1},
                              {G::optDegree5, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kCurveColour = 0x00AA0000;
constexpr int kMarkColour = 0x00FF0000;
constexpr int kSketchSize = 1872;
constexpr int kPointSize = 12;
constexpr int kBoldItalic = 3;

// The sketch plane: -8..8, axis names, no grid, equal scales, no tick labels.
MPlaneKey sketchKey()
{
    return {-8,
            8,
            -8,
            8,
            kSketchSize,
            kSketchSize,
            1,
            0,
            1,
            0,
            CString(),
            MGeometryGraph::labelNumbers,
            MGeometryGraph::labelNumbers,
            0};
}

bool anyDegree(const std::vector<qint32>& v)
{
    return v[G::optDegree2] || v[G::optDegree3] || v[G::optDegree4] || v[G::optDegree5];
}

MMathObject symbolRun(const char* text)
{
    return MMathObject(MFancyText(CString(text), kBoldItalic, kPointSize, CString("Times New Roman"), 0));
}

MMathObject signRun(bool plus)
{
    return MMathObject(MFancyText(CString(plus ? "+" : "-"), 0, kPointSize, CString("Symbol"), 0));
}

// f(x) -> (sign) infinity as x -> (direction) infinity.
MMathList arrowLine(bool up, bool towardsPlus)
{
    MMathList line{MMathObject(functionNotation())};
    line.append(MMathObject(" "));
    line.append(symbolRun("\u2192"));
    line.append(MMathObject(" "));
    line.append(signRun(up));
    line.append(symbolRun("\u221E"));
    line.append(MMathObject(" as "));
    line.append(MMathObject(MExpression("x")));
    line.append(MMathObject(" "));
    line.append(symbolRun("\u2192"));
    line.append(MMathObject(" "));
    line.append(signRun(towardsPlus));
    line.append(symbolRun("\u221E"));
    return line;
}

int pairIndex(int degree, bool negate)
{
    return degree + (negate ? 10 : 0);
}

} // namespace

MAfterRules MPolynomialEndBehaviorOptions::applyDialogRules()
{
    if (!anyDegree(values)) {
        setValue(G::optDegree2, 1);
        ui->IDC_DEGREE2->setChecked(true);
    }
    const bool describe = value(G::optComplexity) != G::sketchShape;
    ui->groupBox_Describe_using->setEnabled(describe);
    ui->IDC_ARROWNOTATION->setEnabled(describe);
    ui->IDC_RISESFALLS->setEnabled(describe);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MPolynomialEndBehaviorGenerator)

MPolynomialEndBehaviorGenerator::MPolynomialEndBehaviorGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MPolynomialEndBehaviorOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

bool MPolynomialEndBehaviorGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (anyDegree(values))
        return false;
    values[optDegree2] = 1;
    return true;
}

MMathList MPolynomialEndBehaviorGenerator::arrowAnswer(bool leftUp, bool rightUp) const
{
    MVerticalList lines;
    lines.addLine(arrowLine(leftUp, false));
    lines.addLine(arrowLine(rightUp, true));
    return MMathList(MMathObject(lines));
}

MMathList MPolynomialEndBehaviorGenerator::makeEndBehaviorAnswer(int d, bool n, const MExpression& p)
{
    const bool positive = !n;
    const bool even = d % 2 == 0;
    const bool leftUp = even == positive;
    const bool rightUp = positive;
    if (option(optComplexity) == sketchShape) {
        std::unique_ptr<MGeometryGraph> plane = m_planes.copyOf(sketchKey());
        plane->graphFunction(p, kCurveColour, kMarkColour, 1, 1, 1, 1, 0.01, nullptr);
        return MMathList(MMathObject(std::unique_ptr<MShape>(plane.release())));
    }
    if (option(optDescribeUsing) == words) {
        MMathList answer(MMathObject(leftUp ? "Rises to the left.  " : "Falls to the left.  "));
        answer.append(MMathObject(rightUp ? "Rises to the right" : "Falls to the right"));
        return answer;
    }
    return arrowAnswer(leftUp, rightUp);
}

MQuestion* MPolynomialEndBehaviorGenerator::generateQuestion()
{
    const MExpression x("x");
    degree = drawEnabledDegree([this](int d) { return flag(optDegree2 + d - 2); });
    negate = chance(50) ? 1 : 0;
    polynomial = randomPolynomialForGraph(degree, negate != 0, x);
    const MMathList body(MMathObject(MEquation(functionNotation(), polynomial)));
    const MMathList answer = makeEndBehaviorAnswer(degree, negate != 0, polynomial);
    const qint32 signature[6] = {degree, negate, polynomial.hash(), 0, 0, 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    const bool sketch = option(optComplexity) == sketchShape;
    question->directions = sketch ? "Sketch to illustrate the end behavior: " : "Describe the end behavior: ";
    directions =
        sketch ? "Sketch the general shape of each function." : "Describe the end behavior of each function.";
    description = sketch ? "The General Shape of Polynomial Functions"
                         : "Describing End Behavior of Polynomial Functions";
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    const int limit = sketch ? 5 : 4;
    std::fill(std::begin(usedPairs), std::end(usedPairs), false);
    usedPairs[pairIndex(degree, negate != 0)] = true;
    for (int next = 1, attempt = 0; next < limit; ++attempt) {
        // A refused pair stays marked; once all eight are spent nothing is left.
        if (attempt >= maxRedraws || stopRequested() || std::count(usedPairs, usedPairs + 20, true) >= 8)
            return nullptr;
        int d = 2;
        bool n = false;
        do {
            d = randomInt(2, 5);
            n = chance(50);
        } while (usedPairs[pairIndex(d, n)]);
        usedPairs[pairIndex(d, n)] = true;
        const MExpression e = sketch ? randomPolynomialForGraph(d, n, x) : MExpression();
        if (question->setChoiceList(next, makeEndBehaviorAnswer(d, n, e), false))
            ++next;
    }
    if (!sketch) {
        question->setNumChoices(4);
        question->setNumChoicesShown(std::min(preferenceNumChoices(), 4));
    }
    m_nSpaceTrailing = flag(optMultipleChoice) ? 100 : sketch ? 2500 : 600;
    finishQuestion(*question, true);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MSketchingPolynomialFunctionsGenerator)

MSketchingPolynomialFunctionsGenerator::MSketchingPolynomialFunctionsGenerator()
{
    applyPreset(
        {{optComplexity, sketchShape}, {optDegree2, 1}, {optDegree3, 1}, {optDegree4, 1}, {optDegree5, 1}});
}
