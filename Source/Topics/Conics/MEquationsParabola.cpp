#include "Topics/Conics/MEquationsParabola.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/Conics/MConicEquationSupport.h"
#include "Topics/MTopicTexts.h"
#include "ui_MEquationsParabolaOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MEquationsParabolaGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"given information", 8, 0, G::givenCount - 1}, {"orientation", 0, 0, 2},
    {"notation", 0, 0, 1},      {"answer form", 1, 0, G::formCount - 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::comboIndex, "IDC_GIVENCOMBO", G::optGivenInformation},
    {MControl::radioGroup, "IDC_UPDOWN", G::optOrientation},
    {MControl::radioGroup, "IDC_NOTATIONY", G::optNotation},
    {MControl::radioGroup, "IDC_STANDARD", G::optAnswerForm},
};

// Given information, orientation, notation, answer form.
const qint32 kPresets[3][4] = {
    {G::givenOriginFocus, 0, 0, G::formVertex},
    {G::givenVertexDirectrix, 2, 0, G::formVertex},
    {G::givenThreePoints, 2, 0, G::formVertex},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optGivenInformation)};

const char* const kComboItems[G::givenCount] = {
    "Equation in Standard Form",
    "Equation in Vertex Form",
    "Equation in Intercept Form",
    "Equation in Transformational Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertex at origin / Focus",
    "Vertex at origin / Directrix",
    "Vertex / Focus",
    "Vertex / Directrix",
    "Vertex / Intercept",
    "Vertex / Any point / Orientation",
    "Focus / Directrix",
    "Any three points / General orientation",
    "A graph",
    "Vertex at origin / Dir. of opening / Dist. from vertex to focus",
    "Vertex / Axis of symmetry / Length of latus rectum / Sign of a",
};

const char* const kTitleNames[G::givenCount] = {
    "Standard Form",
    "Vertex Form",
    "Intercept Form",
    "Transformational Form",
    "General Conic Form",
    "Any Equation",
    "Vertex at Origin / Focus",
    "Vertex at Origin / Directrix",
    "Vertex / Focus",
    "Vertex / Directrix",
    "Vertex / Intercept",
    "Vertex / Point / Orientation",
    "Focus / Directrix",
    "Any Three Points / Orientation",
    "a Graph",
    "Vertex at Origin / Dir. of Opening / Dist. Vertex-Focus",
    "Vertex / Axis of Sym. / Latus Rectum / Sign of a",
};

const char* const kFormNames[G::formCount] = {"Standard Form", "Vertex Form", "Intercept Form",
                                              "Transformational Form", "General Conic Form"};
const char* const kFormButtons[G::formCount] = {"IDC_STANDARD", "IDC_VERTEXFORM", "IDC_INTERCEPTFORM",
                                                "IDC_TRANSFORMATIONAL", "IDC_CONICFORM"};
// Where the answer form moves when the same form is given.
const int kMovedForm[G::formCount] = {1, 0, 1, 2, 3};

bool withoutNotation(int given, int form)
{
    return given == G::givenTransformational || given == G::givenGeneral || form == G::formTransformational ||
           form == G::formGeneral;
}

MMathList line(std::initializer_list<MMathObject> items)
{
    MMathList list;
    for (const MMathObject& item : items)
        list.append(item);
    return list;
}

bool holdsVariable(const MExpression& side)
{
    return variableLettersText(side, true).getLength() > 0;
}

} // namespace

MEquationsParabolaOptions::MEquationsParabolaOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MEquationsParabolaOptions>())
{
    ui->setupUi(this);
    for (const char* item : kComboItems)
        ui->IDC_GIVENCOMBO->addItem(tr(item));
    ui->IDC_GIVENCOMBO->setCurrentIndex(kFields[G::optGivenInformation].defaultValue);
    finishSetUp();
}

MEquationsParabolaOptions::~MEquationsParabolaOptions() = default;

bool MEquationsParabolaOptions::applyRules(std::vector<qint32>& values)
{
    bool changed = false;
    const int given = optionValueAt(values, G::optGivenInformation);
    const int form = optionValueAt(values, G::optAnswerForm);
    if (given == form && form >= 0 && form < G::formCount)
        changed |= changeOptionValueAt(values, G::optAnswerForm, kMovedForm[form]);
    if (withoutNotation(given, optionValueAt(values, G::optAnswerForm)))
        changed |= changeOptionValueAt(values, G::optNotation, 0);
    return changed;
}

MAfterRules MEquationsParabolaOptions::applyDialogRules()
{
    applyRules(values);
    updateData(false);
    const int given = value(G::optGivenInformation);
    for (int k = 0; k < G::formCount; ++k)
        setControlEnabled(kFormButtons[k], given != k);
    const bool notation = !withoutNotation(given, value(G::optAnswerForm));
    setControlEnabled("groupBox_Notation", notation);
    setControlEnabled("IDC_NOTATIONY", notation);
    setControlEnabled("IDC_NOTATIONFX", notation);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEquationsParabolaGenerator)

MEquationsParabolaGenerator::MEquationsParabolaGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MEquationsParabolaOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET", 700);
}

MEquationsParabolaGenerator::~MEquationsParabolaGenerator() = default;

bool MEquationsParabolaGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MEquationsParabolaOptions::applyRules(values);
}

int MEquationsParabolaGenerator::answerForm() const
{
    return std::clamp(option(optAnswerForm), 0, formCount - 1);
}

bool MEquationsParabolaGenerator::functionNotation(int form) const
{
    return form <= formIntercept && option(optNotation) == 1;
}

int MEquationsParabolaGenerator::chooseGiven() const
{
    const int given = std::clamp(option(optGivenInformation), 0, givenCount - 1);
    if (given != givenAnyEquation)
        return given;
    // The form asked is never the form shown; the scrambled form always may be.
    int shown = randomInt(0, 5);
    while (shown < 5 && shown == answerForm())
        shown = randomInt(0, 5);
    return shown;
}

bool MEquationsParabolaGenerator::makeRandomParabola()
{
    const int orientation = option(optOrientation);
    const int vertical = orientation == 0 ? 100 : orientation == 1 ? 0 : 50;
    const bool origin = givenShown == givenOriginFocus || givenShown == givenOriginDirectrix ||
                        givenShown == givenOriginDistance;
    const bool intercepts = givenShown == givenIntercept || answerForm() == formIntercept;
    for (int draws = 0; draws < maxRedraws && !stopRequested(); ++draws) {
        MParabola::makeRandom(currentParabola, givenShown == givenGraph ? 8 : 0, vertical, origin, intercepts,
                              !intercepts, givenShown == givenGraph);
        if (!currentParabola.isValid())
            continue;
        if (givenShown != givenVertexIntercept)
            return true;
        // The given intercept must differ from the vertex.
        const MOrderedPair v = currentParabola.vertex();
        double across = 0;
        evaluate((currentParabola.opensVertically() ? v.x() : v.y()), &across, 0, 0.0);
        if (across != 0)
            return true;
    }
    return false;
}

MMathList MEquationsParabolaGenerator::equationBody() const
{
    const MParabola& p = currentParabola;
    switch (givenShown) {
    case givenStandard:
        return equationInFunctionNotation(p.polynomialForm(), functionNotation(0), 'f', 0);
    case givenVertexForm:
        return equationInFunctionNotation(p.standardForm(), functionNotation(0), 'f', 0);
    case givenIntercept:
        return equationInFunctionNotation(p.interceptForm(), functionNotation(0), 'f', 0);
    case givenTransformational:
        return MMathList(MMathObject(p.transformationalForm()));
    case givenGeneral:
        return MMathList(MMathObject(p.generalForm()));
    default:
        return MMathList(MMathObject(p.scrambledGeneralForm()));
    }
}

MMathList MEquationsParabolaGenerator::questionBody() const
{
    const MParabola& p = currentParabola;
    const MMathObject vertex(p.vertex());
    const bool vertical = p.opensVertically();
    const bool positive = p.opensUp() || p.opensRight();
    MVerticalList lines;
    switch (givenShown) {
    case givenOriginFocus:
        return line({MMathObject("Vertex at origin, Focus: "), MMathObject(p.focus())});
    case givenOriginDirectrix:
        return line({MMathObject("Vertex at origin, Directrix: "), MMathObject(p.directrix())});
    case givenVertexFocus:
        return line({MMathObject("Vertex: "), vertex, MMathObject(", Focus: "), MMathObject(p.focus())});
    case givenVertexDirectrix:
        return line(
            {MMathObject("Vertex: "), vertex, MMathObject(", Directrix: "), MMathObject(p.directrix())});
    case givenVertexIntercept:
        return line({MMathObject("Vertex: "), vertex,
                     MMathObject(vertical ? ", y-intercept: " : ", x-intercept: "),
                     MMathObject(p.intercept())});
    case givenVertexPoint:
        return line({MMathObject(vertical ? "Opens up or down, " : "Opens left or right, "),
                     MMathObject("Vertex: "), vertex, MMathObject(", Passes through: "),
                     MMathObject(p.pointAtOffset(-99, true))});
    case givenFocusDirectrix:
        return line({MMathObject("Focus: "), MMathObject(p.focus()), MMathObject(", Directrix: "),
                     MMathObject(p.directrix())});
    case givenThreePoints: {
        MOrderedPair p1, p2, p3;
        p.threeRandomPoints(p1, p2, p3);
        lines.addLine(
            MMathObject(vertical ? "Opens up or down, and passes" : "Opens left or right, and passes"));
        lines.addLine(line({MMathObject("through "), MMathObject(p1), MMathObject(", "), MMathObject(p2),
                            MMathObject(", and "), MMathObject(p3)}));
        return MMathList(MMathObject(lines));
    }
    case givenGraph:
        return MMathList(MMathObject(std::unique_ptr<MShape>(p.makeFittingGraph(2880))));
    case givenOriginDistance: {
        CString direction = p.directionText();
        direction.makeLower();
        MExpression distance = p.focalLength();
        double value = 0;
        if (evaluate(distance, &value, 0, 0.0) && value < 0)
            distance = MExpression(-1) * distance;
        apply(distance, MExpression::opSimplify);
        evaluate(distance, &value, 0, 0.0);
        const CString opens(("Vertex at origin, opens " + std::string(direction.constData()) + ", ").c_str());
        lines.addLine(MMathObject(opens));
        lines.addLine(
            line({MMathObject(distance), MMathObject(value == 1 ? " unit between the vertex and focus"
                                                                : " units between the vertex and focus")}));
        return MMathList(MMathObject(lines));
    }
    case givenVertexAxisLatus:
        lines.addLine(line({MMathObject("Vertex: "), vertex, MMathObject(", axis of symmetry: "),
                            MMathObject(p.axisOfSymmetry()), MMathObject(",")}));
        lines.addLine(line({MMathObject("length of latus rectum = "), MMathObject(p.latusRectumLength()),
                            MMathObject(", "), MMathObject(MInequality(positive ? "a > 0" : "a < 0"))}));
        return MMathList(MMathObject(lines));
    default:
        return equationBody();
    }
}

MEquation MEquationsParabolaGenerator::equationInAnswerForm(const MParabola& parabola) const
{
    const int form = answerForm();
    return form == formStandard           ? parabola.polynomialForm()
           : form == formVertex           ? parabola.standardForm()
           : form == formIntercept        ? parabola.interceptForm()
           : form == formTransformational ? parabola.transformationalForm()
                                          : parabola.generalForm();
}

MMathList MEquationsParabolaGenerator::answerEquation(const MParabola& parabola, bool keep)
{
    const MEquation equation = equationInAnswerForm(parabola);
    if (keep) {
        currentEquation = equation;
        m_offered.assign(1, equation.left() - equation.right());
    }
    return equationInFunctionNotation(equation, functionNotation(answerForm()), 'f', 0);
}

// The key's equation with some numbers changed or negated, or the equation
// of a changed parabola. A changed equation is written again in the answer
// form from its values, as tidily as the key (never (1/-2)x², 5/1 or + 0).
bool MEquationsParabolaGenerator::drawWrongEquation(MEquation& out) const
{
    const int form = answerForm();
    if (chance(25)) {
        for (int tries = 0; tries < 9; ++tries) {
            MExpression left = currentEquation.left();
            MExpression right = currentEquation.right();
            MExpression& side = form == formGeneral ? left : right;
            randomlyNegateTerms(side, 10);
            // The absolute values are kept on purpose: a changed number never
            // turns negative.
            perturbNumbers(side, 4, 30, true, false);
            MParabola changed;
            if (holdsVariable(side) && parabolaWithValuesOf(left - right, changed)) {
                out = equationInAnswerForm(changed);
                return true;
            }
        }
    }
    MParabola copy = currentParabola;
    copy.perturb(option(optOrientation) == 2 ? chance(80) : chance(10));
    if (!copy.isValid())
        return false;
    out = equationInAnswerForm(copy);
    return true;
}

// A wrong equation equal to the key or to a wrong choice before it, however
// written ((1/-2)x² beside -x²/2, a negation that cancels out), is drawn again.
MMathList MEquationsParabolaGenerator::makeWrongChoice()
{
    MEquation wrong;
    if (!drawWrongEquation(wrong))
        return MMathList();
    const MExpression difference = wrong.left() - wrong.right();
    for (const MExpression& offered : m_offered) {
        if (sameEquationInXY(difference, offered))
            return MMathList();
    }
    m_offered.push_back(difference);
    return equationInFunctionNotation(wrong, functionNotation(answerForm()), 'f', 0);
}

MQuestion* MEquationsParabolaGenerator::generateQuestion()
{
    givenShown = chooseGiven();
    if (!makeRandomParabola())
        return nullptr;
    const MMathList body = questionBody();
    const MMathList answer = answerEquation(currentParabola, true);
    const MConicEquationTexts texts =
        conicEquationTexts("Parabolas", "parabola", kFormNames[answerForm()],
                           tableName(kTitleNames, givenCount, option(optGivenInformation)));
    directions = texts.directions;
    description = texts.title;
    int keys[3] = {0, 0, 0};
    currentParabola.duplicateKey(keys[0], keys[1], keys[2]);
    const qint32 signature[6] = {keys[0], keys[1], keys[2], givenShown, 0, 0};
    auto question = startQuestion(kindCode, signature, texts.prompt.constData());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(
            *question, [this] { return makeWrongChoice(); }, [this] { return stopRequested(); }, maxRedraws))
        return nullptr;
    m_nSpaceTrailing = 700;
    finishQuestion(*question, true);
    return question.release();
}
