#include "Topics/Conics/MEquationsCircle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Conics/MConicEquationSupport.h"
#include "Topics/MTopicTexts.h"
#include "ui_MEquationsCircleOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MEquationsCircleGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"given kind", 6, 0, G::kindCount - 1}, {"answer form", 0, 0, 1},
    {"avoid fractions", 0, 0, 1}, {"center at origin", 0, 0, 1},
};

// Given kind, answer form, avoid fractions, centre at origin.
const qint32 kPresets[3][4] = {
    {G::kindStandard, 1, 1, 0},
    {G::kindPoint, 0, 0, 0},
    {G::kindThreePoints, 0, 0, 0},
};

const MOptionTable kTable = {kFields, G::optionCount,
                             nullptr, kCenteredEquationBindings,
                             6,       MOptionPresets(kPresets, G::optGivenKind)};

const char* const kComboItems[G::kindCount] = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Translation / Equation in Standard Form",
    "Translation / Equation in General Conic Form",
    "Translation / Any Equation",
    "Center / Radius",
    "Center / Area",
    "Center / Circumference",
    "Center / Point on Circle",
    "Center / Tangent line",
    "Quadrant of Center / Tangent lines",
    "Endpoints of Diameter",
    "Three Points on Circle",
    "A graph",
};

const char* const kTitleNames[G::kindCount] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Translation / Standard Form Equation",
    "Translation / General Conic Form Equation",
    "Translation / Any Equation",
    "Center / Radius",
    "Center / Area",
    "Center / Circumference",
    "Center / Point on Circle",
    "Center / Tangent line",
    "Quadrant of Center / Tangent lines",
    "Endpoints of Diameter",
    "Three Points on Circle",
    "a Graph",
};

const char* const kFormNames[2] = {"Standard Form", "General Conic Form"};

// Bounds the redraws of a circle for the quadrant clue, which refuses many.
constexpr int kTangentDraws = 500;

double valueOf(const MExpression& e)
{
    double v = 0;
    return evaluate(e, &v, 0, 0.0) ? v : 0;
}

MMathList labelled(const char* label, const MMathObject& item)
{
    MMathList line{MMathObject(label)};
    line.append(item);
    return line;
}

// A tangent line of the quadrant clue: an axis by name, any other line as
// its equation.
void appendTangentLine(MMathList& list, const MEquation& line)
{
    double level = 0;
    if (!evaluate(line.right(), &level, 0, 0.0) || level != 0) {
        list.append(MMathObject(line));
        return;
    }
    const bool horizontal = variableLettersText(line.left(), true) == CString("y");
    list.append(MMathObject("the "));
    list.append(MMathObject(MExpression(horizontal ? "x" : "y")));
    list.append(MMathObject("-axis"));
}

// The three lines in the order randomInt(1, 6) names.
void reorderThree(std::vector<MEquation>& lines)
{
    switch (randomInt(1, 6)) {
    case 2:
        std::swap(lines[1], lines[2]);
        break;
    case 3:
        std::swap(lines[0], lines[1]);
        break;
    case 4:
        std::rotate(lines.begin(), lines.begin() + 1, lines.end());
        break;
    case 5:
        std::rotate(lines.begin(), lines.begin() + 2, lines.end());
        break;
    case 6:
        std::swap(lines[0], lines[2]);
        break;
    default:
        break;
    }
}

} // namespace

MEquationsCircleOptions::MEquationsCircleOptions(const MOptionTable& table, QWidget* parent)
    : MConicEquationOptions(table, parent), ui(std::make_unique<Ui::MEquationsCircleOptions>())
{
    ui->setupUi(this);
    addClueItems(ui->IDC_GIVENCOMBO, kComboItems, G::kindCount, kFields[G::optGivenKind].defaultValue);
    finishSetUp();
}

MEquationsCircleOptions::~MEquationsCircleOptions() = default;

bool MEquationsCircleOptions::applyRules(std::vector<qint32>& values)
{
    bool changed = lockForm(values, G::optGivenKind, G::optAnswerForm);
    if (optionValueAt(values, G::optGivenKind) == G::kindQuadrantTangents)
        changed |= changeOptionValueAt(values, G::optCenterAtOrigin, 0);
    return changed;
}

MAfterRules MEquationsCircleOptions::applyDialogRules()
{
    applyFormLock(G::optGivenKind, G::optAnswerForm);
    allowCheckBox("IDC_CENTER", G::optCenterAtOrigin, value(G::optGivenKind) != G::kindQuadrantTangents);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEquationsCircleGenerator)

MEquationsCircleGenerator::MEquationsCircleGenerator()
    : MClassicGenerator(kTable), answerEquation(MExpression(0), MExpression(0))
{
    attachDialog(newTopicDialog<MEquationsCircleOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET", 1300);
}

MEquationsCircleGenerator::~MEquationsCircleGenerator() = default;

bool MEquationsCircleGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MEquationsCircleOptions::applyRules(values);
}

int MEquationsCircleGenerator::chooseKind() const
{
    const int given = std::clamp(option(optGivenKind), 0, kindCount - 1);
    const bool general = option(optAnswerForm) == 1;
    if (given == kindAnyEquation && !chance(75))
        return general ? kindStandard : kindGeneral;
    if (given == kindTranslatedAny && !chance(75))
        return general ? kindTranslatedStandard : kindTranslatedGeneral;
    return given;
}

bool MEquationsCircleGenerator::drawCircle()
{
    const int k = kindShown;
    const int size = k == kindGraph ? 8 : 0;
    const bool atOrigin = option(optCenterAtOrigin) == 1;
    const bool avoid = option(optAvoidFractions) == 1;
    const bool sometimes = k == kindRadius || k == kindArea || k == kindCircumference || k == kindDiameter ||
                           k == kindThreePoints;
    const bool wholeCenter = !sometimes || avoid || chance(85);
    const bool wholeRadius =
        k == kindTangent || k == kindQuadrantTangents || k == kindGraph || avoid || chance(75);
    const bool generalShown =
        k == kindGeneral || k == kindAnyEquation || k == kindTranslatedGeneral || k == kindTranslatedAny;
    const int limit = generalShown || option(optAnswerForm) == 1 ? 800 : 0;
    switch (k) {
    case kindPoint:
        randomCircleThroughPoint(currentCircle, firstPoint, size, atOrigin, wholeCenter, limit, true);
        return true;
    case kindDiameter:
        randomCircleFromDiameter(currentCircle, diameterStart, diameterEnd, size, atOrigin, wholeCenter,
                                 limit);
        return true;
    case kindThreePoints:
        randomCircleThroughThreePoints(currentCircle, firstPoint, secondPoint, thirdPoint, size, atOrigin,
                                       wholeCenter, limit == 800, 0);
        return true;
    default:
        break;
    }
    for (int draws = 0;; ++draws) {
        randomCircle(currentCircle, size, atOrigin, wholeCenter, wholeRadius, limit, true);
        if (k != kindQuadrantTangents || makeTangentClue())
            return true;
        // A centre held at the origin can never take the clue; the bound
        // ends the draw for such options.
        if (atOrigin || draws >= kTangentDraws || stopRequested())
            return false;
    }
}

bool MEquationsCircleGenerator::makeTangentClue()
{
    const double h = valueOf(currentCircle.center().x());
    const double k = valueOf(currentCircle.center().y());
    const double r = valueOf(currentCircle.radius());
    if ((std::fabs(h) > 2 * r && std::fabs(k) > 2 * r) || (h == 0 && k == 0))
        return false;
    std::vector<MEquation> lines;
    if (h == 0 || k == 0) {
        if (chance(50)) {
            lines.push_back(currentCircle.verticalTangentLine(chance(50)));
            lines.push_back(currentCircle.horizontalTangentLine(chance(50)));
        } else if (h == 0) {
            lines = {currentCircle.horizontalTangentLine(true), currentCircle.horizontalTangentLine(false)};
        } else {
            lines = {currentCircle.verticalTangentLine(true), currentCircle.verticalTangentLine(false)};
        }
        if (chance(50))
            std::swap(lines[0], lines[1]);
    } else {
        const bool verticalPair = std::fabs(h) > 2 * r || (std::fabs(k) <= 2 * r && chance(50));
        if (verticalPair)
            lines = {currentCircle.verticalTangentLine(true), currentCircle.verticalTangentLine(false),
                     currentCircle.horizontalTangentLine(k < 0)};
        else
            lines = {currentCircle.verticalTangentLine(h > 0), currentCircle.horizontalTangentLine(true),
                     currentCircle.horizontalTangentLine(false)};
        reorderThree(lines);
    }
    tangentClue = MMathList(MMathObject("Tangent to "));
    const bool three = lines.size() == 3;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && three)
            tangentClue.append(MMathObject(", "));
        if (i + 1 == lines.size())
            tangentClue.append(MMathObject(three ? "and " : " and "));
        appendTangentLine(tangentClue, lines[i]);
    }
    return true;
}

MMathList MEquationsCircleGenerator::questionBody() const
{
    const MConicCircle& c = currentCircle;
    const MMathObject centre(c.center());
    MVerticalList lines;
    switch (kindShown) {
    case kindStandard:
    case kindGeneral:
    case kindAnyEquation:
        return MMathList(MMathObject(kindShown == kindStandard  ? c.standardForm()
                                     : kindShown == kindGeneral ? c.generalForm()
                                                                : c.scrambledGeneralForm()));
    case kindTranslatedStandard:
        lines.addLine(MMathObject(c.standardForm()));
        break;
    case kindTranslatedGeneral:
        lines.addLine(MMathObject(c.generalForm()));
        break;
    case kindTranslatedAny:
        lines.addLine(MMathObject(c.scrambledGeneralForm()));
        break;
    case kindGraph:
        return MMathList(MMathObject(std::unique_ptr<MShape>(c.makeFittingGraph(2880))));
    default:
        break;
    }
    if (kindShown <= kindTranslatedAny)
        lines.addLine(MMathObject(translationText(shiftX, shiftY)));
    else if (kindShown == kindQuadrantTangents) {
        lines.addLine(labelled("Center lies ", MMathObject(c.centerLocationText())));
        lines.addLine(tangentClue);
    } else if (kindShown == kindDiameter) {
        MMathList line = labelled("Ends of a diameter: ", MMathObject(diameterStart));
        line.append(MMathObject(" and "));
        line.append(MMathObject(diameterEnd));
        lines.addLine(line);
    } else if (kindShown == kindThreePoints) {
        lines.addLine(MMathObject("Three points on the circle: "));
        MMathList points{MMathObject(firstPoint)};
        points.append(MMathObject(", "));
        points.append(MMathObject(secondPoint));
        points.append(MMathObject(", and "));
        points.append(MMathObject(thirdPoint));
        lines.addLine(points);
    } else {
        lines.addLine(labelled("Center: ", centre));
        switch (kindShown) {
        case kindRadius:
            lines.addLine(labelled("Radius: ", MMathObject(c.radius())));
            break;
        case kindArea:
            lines.addLine(labelled("Area: ", MMathObject(c.area())));
            break;
        case kindCircumference:
            lines.addLine(labelled("Circumference: ", MMathObject(c.circumference())));
            break;
        case kindPoint:
            lines.addLine(labelled("Point on Circle: ", MMathObject(firstPoint)));
            break;
        default: {
            const MEquation line =
                chance(50) ? c.verticalTangentLine(chance(50)) : c.horizontalTangentLine(chance(50));
            lines.addLine(labelled("Tangent to ", MMathObject(line)));
            break;
        }
        }
    }
    return MMathList(MMathObject(lines));
}

MMathList MEquationsCircleGenerator::answerFor(MConicCircle circle, bool isAnswer)
{
    if (shiftX != 0 || shiftY != 0) {
        int dx = shiftX;
        int dy = shiftY;
        if (!isAnswer)
            spoilTranslation(dx, dy);
        circle.translate(MExpression(dx), MExpression(dy));
    }
    const MEquation equation = option(optAnswerForm) == 1 ? circle.generalForm() : circle.standardForm();
    if (isAnswer)
        answerEquation = equation;
    return MMathList(MMathObject(equation));
}

MMathList MEquationsCircleGenerator::numberChangedChoice() const
{
    MExpression left = answerEquation.left();
    randomlyNegateTerms(left, 10);
    perturbNumbers(left, 4, 30, false, false);
    apply(left, MExpression::opDivideOut);
    pullNumericDenominators(left, 1);
    // A change that cancels out, or that negates every term, would give the
    // answer again.
    if (sameEquationInXY(left, answerEquation.left()))
        return MMathList();
    return MMathList(MMathObject(MEquation(left, answerEquation.right())));
}

MMathList MEquationsCircleGenerator::makeWrongChoice()
{
    MConicCircle copy = currentCircle;
    const bool translated = kindShown >= kindTranslatedStandard && kindShown <= kindTranslatedAny;
    if (translated && chance(85))
        return answerFor(copy, false);
    if (option(optAnswerForm) == 1 && chance(50))
        return numberChangedChoice();
    copy.perturb();
    return answerFor(copy, false);
}

MQuestion* MEquationsCircleGenerator::generateQuestion()
{
    kindShown = chooseKind();
    shiftX = shiftY = 0;
    if (kindShown >= kindTranslatedStandard && kindShown <= kindTranslatedAny)
        drawTranslation(shiftX, shiftY);
    if (!drawCircle() || !currentCircle.isValid())
        return nullptr;
    const MMathList body = questionBody();
    const MMathList answer = answerFor(currentCircle, true);
    const int form = std::clamp(option(optAnswerForm), 0, 1);
    const MConicEquationTexts texts = conicEquationTexts(
        "Circles", "circle", kFormNames[form], tableName(kTitleNames, kindCount, option(optGivenKind)));
    directions = texts.directions;
    description = texts.title;
    int keys[3] = {0, 0, 0};
    currentCircle.duplicateKey(keys[0], keys[1], keys[2]);
    const qint32 signature[6] = {keys[0], keys[1], keys[2], kindShown, 100 * shiftX + shiftY, 0};
    auto question = startQuestion(kindCode, signature, texts.prompt.constData());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(
            *question, [this] { return makeWrongChoice(); }, [this] { return stopRequested(); }, maxRedraws))
        return nullptr;
    m_nSpaceTrailing = 1300;
    finishQuestion(*question, true);
    return question.release();
}
