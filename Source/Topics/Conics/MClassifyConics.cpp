#include "Topics/Conics/MClassifyConics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MConicCircle.h"
#include "Common/Graphs/MEllipse.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MHyperbola.h"
#include "Common/Graphs/MParabola.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/Conics/MConicPropertyTexts.h"
#include "Topics/MTopicTexts.h"
#include "ui_MClassifyConicsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

using G = MClassifyConicsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},         {"given form", G::generalForm, 0, 2},
    {"use parabola", 1, 0, 1},          {"use circle", 1, 0, 1},
    {"use ellipse", 1, 0, 1},           {"use hyperbola", 1, 0, 1},
    {"center at origin", 0, 0, 1},      {"name conic", 1, 0, 1},
    {"write equation", 1, 0, 1},        {"sketch graph", 1, 0, 1},
    {"provide graph", 1, 0, 1},         {"identify eccentricity", 0, 0, 1},
    {"identify center", 0, 0, 1},       {"identify vertices", 0, 0, 1},
    {"identify foci", 0, 0, 1},         {"identify radius", 0, 0, 1},
    {"identify latus rectum", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STANDARD", G::optGivenForm},
    {MControl::checkBox, "IDC_PARABOLA", G::optUseParabola},
    {MControl::checkBox, "IDC_CIRCLE", G::optUseCircle},
    {MControl::checkBox, "IDC_ELLIPSE", G::optUseEllipse},
    {MControl::checkBox, "IDC_HYPERBOLA", G::optUseHyperbola},
    {MControl::checkBox, "IDC_ORIGIN", G::optCenterAtOrigin},
    {MControl::checkBox, "IDC_NAMECONIC", G::optNameConic},
    {MControl::checkBox, "IDC_EQUATION", G::optWriteEquation},
    {MControl::checkBox, "IDC_SKETCH", G::optSketchGraph},
    {MControl::checkBox, "IDC_PROVIDEGAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_ECCENTRICITY", G::optIdentifyEccentricity},
    {MControl::checkBox, "IDC_NAMECENTER", G::optIdentifyCenter},
    {MControl::checkBox, "IDC_VERTICES", G::optIdentifyVertices},
    {MControl::checkBox, "IDC_FOCI", G::optIdentifyFoci},
    {MControl::checkBox, "IDC_NAMERADIUS", G::optIdentifyRadius},
    {MControl::checkBox, "IDC_LATUSRECTUM", G::optIdentifyLatusRectum},
};

// Options 1 to 16 of each preset; the question type is never touched.
const int kPresets[3][G::optionCount - 1] = {
    {0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {2, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

// Naming, the equation and the identify parts: what the parts count holds.
const int kCountedParts[] = {G::optNameConic,           G::optWriteEquation,       G::optIdentifyCenter,
                             G::optIdentifyVertices,    G::optIdentifyFoci,        G::optIdentifyRadius,
                             G::optIdentifyLatusRectum, G::optIdentifyEccentricity};

// The identify check boxes and the kinds each applies to (parabola, circle,
// ellipse, hyperbola).
struct IdentifyRule
{
    int option;
    const char* control;
    bool kinds[4];
};

const IdentifyRule kIdentifyRules[] = {
    {G::optIdentifyCenter, "IDC_NAMECENTER", {false, true, true, true}},
    {G::optIdentifyVertices, "IDC_VERTICES", {true, false, true, true}},
    {G::optIdentifyFoci, "IDC_FOCI", {true, false, true, true}},
    {G::optIdentifyLatusRectum, "IDC_LATUSRECTUM", {true, false, true, true}},
    {G::optIdentifyRadius, "IDC_NAMERADIUS", {false, true, false, false}},
    {G::optIdentifyEccentricity, "IDC_ECCENTRICITY", {false, false, true, true}},
};

const char* const kKindNames[4] = {"Parabola", "Circle", "Ellipse", "Hyperbola"};
const char* const kFormNames[3] = {"Standard Form", "General Conic Form", "Any Form"};

constexpr qint32 kGrey = 0x00969696;
constexpr int kLabelFontSize = -140;
// Redraws of a perturbed copy that must fit the plane, and draws of a wrong
// answer that must not be empty, before giving up.
constexpr int kPerturbAttempts = 40;
constexpr int kWrongDraws = 200;

bool isSet(const std::vector<qint32>& values, int option)
{
    return optionValueAt(values, option) == 1;
}

bool identifyAllowed(const std::vector<qint32>& values, const IdentifyRule& rule)
{
    for (int kind = 0; kind < 4; ++kind) {
        if (rule.kinds[kind] && isSet(values, G::optUseParabola + kind))
            return true;
    }
    return false;
}

bool anyPartAsked(const std::vector<qint32>& values)
{
    return isSet(values, G::optSketchGraph) || std::any_of(std::begin(kCountedParts), std::end(kCountedParts),
                                                           [&](int option) { return isSet(values, option); });
}

double numeric(const MExpression& e)
{
    double v = 0;
    return evaluate(e, &v, 0, 0.0) ? v : NAN;
}

// The names joined as the directions list them.
std::string listed(const std::vector<std::pair<bool, const char*>>& items)
{
    std::vector<const char*> names;
    for (const auto& [asked, name] : items) {
        if (asked)
            names.push_back(name);
    }
    return joinedPropertyList(names);
}

std::string sentence(const char* head, const std::string& list, const char* tail)
{
    return list.empty() ? std::string() : head + list + tail;
}

} // namespace

bool MClassifyConicsOptions::applyRules(std::vector<qint32>& values)
{
    bool changed = false;
    if (!anyOptionSet(values, G::optUseParabola, G::optUseHyperbola))
        changed |= changeOptionValueAt(values, G::optUseParabola, 1);
    if (optionValueAt(values, G::optGivenForm) == G::standardForm)
        changed |= changeOptionValueAt(values, G::optWriteEquation, 0);
    for (const IdentifyRule& rule : kIdentifyRules) {
        if (!identifyAllowed(values, rule))
            changed |= changeOptionValueAt(values, rule.option, 0);
    }
    if (!anyPartAsked(values))
        changed |= changeOptionValueAt(values, G::optNameConic, 1);
    if (!isSet(values, G::optSketchGraph))
        changed |= changeOptionValueAt(values, G::optProvideGraph, 0);
    return changed;
}

MAfterRules MClassifyConicsOptions::applyDialogRules()
{
    applyRules(values);
    updateData(false);
    setControlEnabled("IDC_EQUATION", value(G::optGivenForm) != G::standardForm);
    for (const IdentifyRule& rule : kIdentifyRules)
        setControlEnabled(rule.control, identifyAllowed(values, rule));
    setControlEnabled("IDC_PROVIDEGAPH", value(G::optSketchGraph) == 1);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MClassifyConicsGenerator)

MClassifyConicsGenerator::MClassifyConicsGenerator() : MConicPropertiesGenerator(kTable)
{
    attachDialog(newTopicDialog<MClassifyConicsOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MClassifyConicsGenerator::~MClassifyConicsGenerator() = default;

bool MClassifyConicsGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MClassifyConicsOptions::applyRules(values);
}

std::unique_ptr<MConicSection> MClassifyConicsGenerator::pickConic(bool ignoreOrigin) const
{
    const bool generic =
        flag(optSketchGraph) || flag(optNameConic) || flag(optWriteEquation) || flag(optIdentifyEccentricity);
    const bool axes = generic || flag(optIdentifyCenter) || flag(optIdentifyVertices) ||
                      flag(optIdentifyFoci) || flag(optIdentifyLatusRectum);
    const bool parabola = flag(optUseParabola) && (generic || flag(optIdentifyVertices) ||
                                                   flag(optIdentifyFoci) || flag(optIdentifyLatusRectum));
    const bool circle = flag(optUseCircle) && (generic || flag(optIdentifyCenter) || flag(optIdentifyRadius));
    const int kind =
        randomEnabledOf4(parabola, circle, flag(optUseEllipse) && axes, flag(optUseHyperbola) && axes);
    const bool centred = !ignoreOrigin && flag(optCenterAtOrigin);
    switch (kind) {
    case 1: {
        auto conic = std::make_unique<MConicCircle>();
        const bool wholeRadius = chance(50);
        const bool wholeCenter = chance(80);
        randomCircle(*conic, 8, centred, wholeCenter, wholeRadius, 600, false);
        return conic;
    }
    case 2: {
        auto conic = std::make_unique<MEllipse>();
        randomEllipse(*conic, 8, 50, centred, false, 600, false);
        return conic;
    }
    case 3: {
        auto conic = std::make_unique<MHyperbola>();
        randomHyperbola(*conic, 8, 50, centred, false, 600, false);
        return conic;
    }
    default:
        return std::make_unique<MParabola>(MParabola::makeRandom(8, 50, centred, false, true, false));
    }
}

MMathList MClassifyConicsGenerator::conicParts(const MConicSection& conic) const
{
    MVerticalList lines;
    auto addLine = [&lines](const char* label, const MMathList& value) {
        addPropertyLine(lines, true, label, value);
    };
    auto addPairs = [&](const char* label, const MOrderedPair& first, const MOrderedPair& second) {
        addLine(label, pointPair(first, second, false));
    };
    if (flag(optNameConic))
        addPropertyLine(lines, false, "", MMathList(MMathObject(conic.kindName())));
    if (flag(optWriteEquation))
        addPropertyLine(lines, false, "", MMathList(MMathObject(conic.standardForm())));
    MOrderedPair first;
    MOrderedPair second;
    if (const auto* parabola = dynamic_cast<const MParabola*>(&conic)) {
        if (flag(optIdentifyVertices))
            addLine("Vertex: ", MMathList(MMathObject(parabola->vertex())));
        if (flag(optIdentifyFoci))
            addLine("Focus: ", MMathList(MMathObject(parabola->focus())));
        if (flag(optIdentifyLatusRectum))
            addLine("Latus Rectum: ", lengthWithUnit(parabola->latusRectumLength()));
    } else if (const auto* circle = dynamic_cast<const MConicCircle*>(&conic)) {
        if (flag(optIdentifyCenter))
            addLine("Center: ", MMathList(MMathObject(circle->center())));
        if (flag(optIdentifyRadius))
            addLine("Radius: ", MMathList(MMathObject(circle->radius())));
    } else if (const auto* ellipse = dynamic_cast<const MEllipse*>(&conic)) {
        if (flag(optIdentifyCenter))
            addLine("Center: ", MMathList(MMathObject(ellipse->center())));
        if (flag(optIdentifyVertices)) {
            ellipse->vertices(first, second);
            addPairs("Vertices: ", first, second);
        }
        if (flag(optIdentifyFoci)) {
            ellipse->foci(first, second);
            addPairs("Foci: ", first, second);
        }
        if (flag(optIdentifyLatusRectum))
            addLine("Latus Rectum: ", lengthWithUnit(ellipse->latusRectumLength()));
    } else if (const auto* hyperbola = dynamic_cast<const MHyperbola*>(&conic)) {
        if (flag(optIdentifyCenter))
            addLine("Center: ", MMathList(MMathObject(hyperbola->center())));
        if (flag(optIdentifyVertices)) {
            hyperbola->vertices(first, second);
            addPairs("Vertices: ", first, second);
        }
        if (flag(optIdentifyFoci)) {
            hyperbola->foci(first, second);
            addPairs("Foci: ", first, second);
        }
        if (flag(optIdentifyLatusRectum))
            addLine("Latus Rectum: ", lengthWithUnit(hyperbola->latusRectumLength()));
    }
    if (flag(optIdentifyEccentricity))
        addLine("Eccentricity: ", eccentricityValue(conic.eccentricity()));
    return lines.lineCount() > 0 ? answerLines(lines) : MMathList();
}

void MClassifyConicsGenerator::drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic,
                                                 int size) const
{
    if (flag(optSketchGraph)) {
        conic.drawOnGraph(&graph);
        if (const auto* hyperbola = dynamic_cast<const MHyperbola*>(&conic)) {
            hyperbola->plotCentralRectangle(&graph, kGrey);
            hyperbola->plotAsymptotes(&graph, 0, kGrey);
        }
    }
    if (propertyCount <= 0)
        return;
    MMathList text = conicParts(conic);
    text.setFontSize(kLabelFontSize);
    MGraphQuestionPlanes::appendSideLabel(graph, text, size);
}

MMathList MClassifyConicsGenerator::answerFor(const MConicSection& conic)
{
    return flag(optSketchGraph) ? graphChoice(conic) : conicParts(conic);
}

void MClassifyConicsGenerator::composeDirections(CString& prompt)
{
    const char* form = namedForm(kFormNames, 3, option(optGivenForm));
    const bool name = flag(optNameConic);
    const bool equation = flag(optWriteEquation);
    const bool sketch = flag(optSketchGraph);
    if (sketch && propertyCount == 0) {
        prompt = "Graph: ";
        directions = "Graph each equation.";
        description = CString("Graphing Conic Sections Given ") + form;
        return;
    }
    std::string main;
    if (name && equation)
        main = sketch
                   ? "Classify each conic section, write its equation in standard form, and sketch its graph."
                   : "Classify each conic section and write its equation in standard form.";
    else if (name)
        main = sketch ? "Classify each conic section and sketch its graph." : "Classify each conic section.";
    else if (equation)
        main = sketch ? "Write the equation of each conic section in standard form and sketch its graph."
                      : "Write the equation of each conic section in standard form.";
    else if (sketch)
        main = "Sketch the graph of each conic section.";
    const bool center = flag(optIdentifyCenter);
    const bool vertices = flag(optIdentifyVertices);
    const bool foci = flag(optIdentifyFoci);
    const bool latus = flag(optIdentifyLatusRectum);
    const bool eccentricity = flag(optIdentifyEccentricity);
    const std::string p = listed({{vertices, "vertex"},
                                  {foci, "focus"},
                                  {latus, "length of the latus rectum"},
                                  {eccentricity, "eccentricity"}});
    const std::string c =
        listed({{center, "center"}, {flag(optIdentifyRadius), "radius"}, {eccentricity, "eccentricity"}});
    const std::string e = listed({{center, "center"},
                                  {vertices, "vertices"},
                                  {foci, "foci"},
                                  {latus, "length of the latus rectum"},
                                  {eccentricity, "eccentricity"}});
    std::string identify;
    if (p == c && c == e)
        identify = sentence("Identify the ", p, " of each.  ");
    else if (p == e)
        identify = sentence("For circles, identify the ", c, ".  ") +
                   sentence("For parabolas, hyperbolas, and ellipses identify the ", e, ".  ");
    else if (c == e)
        identify = sentence("For parabolas, identify the ", p, ".  ") +
                   sentence("For circles, ellipses, and hyperbolas identify the ", e, ".  ");
    else
        identify = sentence("For parabolas, identify the ", p, ".  ") +
                   sentence("For circles, identify the ", c, ".  ") +
                   sentence("For ellipses and hyperbolas identify the ", e, ".  ");
    std::string text = main + (main.empty() ? "" : "  ") + identify;
    text.erase(text.find_last_not_of(' ') + 1);
    prompt = "";
    directions = CString(text.c_str());
    description = "Classifying Conic Sections";
}

void MClassifyConicsGenerator::addNameChoices(MExpQuestion& question) const
{
    int n = 1;
    for (const char* kind : kKindNames) {
        MVerticalList lines;
        addPropertyLine(lines, false, "", MMathList(MMathObject(kind)));
        if (n <= 3 && question.setChoiceList(n, answerLines(lines), false))
            ++n;
    }
    question.setNumChoices(4);
    question.setNumChoicesShown(std::min(question.numChoicesShown, 4));
}

std::unique_ptr<MConicSection> MClassifyConicsGenerator::wrongCandidate() const
{
    const MConicSection& base = *currentConic;
    const auto* parabola = dynamic_cast<const MParabola*>(&base);
    const auto* circle = dynamic_cast<const MConicCircle*>(&base);
    const auto* ellipse = dynamic_cast<const MEllipse*>(&base);
    const auto* hyperbola = dynamic_cast<const MHyperbola*>(&base);
    if (hyperbola && chance(25)) {
        // The axes trade places: an ellipse, or a circle when they are equal.
        const MExpression a = hyperbola->ySemiAxis();
        const MExpression b = hyperbola->xSemiAxis();
        if (std::fabs(numeric(a) - numeric(b)) < 1e-12) {
            MExpression squared = a * a;
            apply(squared, MExpression::opSimplify);
            return std::make_unique<MConicCircle>(hyperbola->center(), squared);
        }
        return std::make_unique<MEllipse>(hyperbola->center(), a, b);
    }
    if (ellipse && chance(25))
        return std::make_unique<MHyperbola>(ellipse->center(), ellipse->ySemiAxis(), ellipse->xSemiAxis(),
                                            chance(50));
    if (circle && chance(25))
        return std::make_unique<MHyperbola>(circle->center(), circle->radius(), circle->radius(), chance(50));
    if (chance(50)) {
        for (int attempt = 0; attempt < kPerturbAttempts; ++attempt) {
            std::unique_ptr<MConicSection> copy;
            if (parabola) {
                auto changed = std::make_unique<MParabola>(*parabola);
                changed->perturb(true);
                copy = std::move(changed);
            } else if (circle) {
                auto changed = std::make_unique<MConicCircle>(*circle);
                changed->perturb();
                copy = std::move(changed);
            } else if (ellipse) {
                auto changed = std::make_unique<MEllipse>(*ellipse);
                changed->perturb();
                copy = std::move(changed);
            } else if (hyperbola) {
                auto changed = std::make_unique<MHyperbola>(*hyperbola);
                changed->perturb(true);
                copy = std::move(changed);
            }
            if (copy && (!flag(optSketchGraph) || copy->fitsInSquare(8)))
                return copy;
        }
    }
    return pickConic(chance(50));
}

MMathList MClassifyConicsGenerator::makeWrongChoice()
{
    for (int draw = 0; draw < kWrongDraws; ++draw) {
        const std::unique_ptr<MConicSection> candidate = wrongCandidate();
        MMathList wrong = answerFor(*candidate);
        if (!wrong.isEmpty())
            return wrong;
    }
    return MMathList();
}

MQuestion* MClassifyConicsGenerator::generateQuestion()
{
    workGraph.reset();
    answerGraph.reset();
    propertyCount = 0;
    for (int part : kCountedParts)
        propertyCount += flag(part) ? 1 : 0;
    formShown = std::clamp(option(optGivenForm), 0, 2);
    currentConic = pickConic(false);
    const bool sketch = flag(optSketchGraph);
    const bool provide = flag(optProvideGraph);
    // The planes are made only for a question that takes them.
    const MMathList body = propertyBody(*currentConic, sketch && provide);
    const MMathList answer = answerFor(*currentConic);
    if (answer.isEmpty())
        return nullptr;
    CString prompt;
    composeDirections(prompt);
    auto question = startPropertyQuestion(kindCode, *currentConic, prompt, body, answer, propertyCount);
    if (propertyCount == 1 && flag(optNameConic) && !sketch)
        addNameChoices(*question);
    else if (!addWrongChoices(*question, 1, [this] { return makeWrongChoice(); }))
        return nullptr;
    setWorkingSpace(*question, sketch, provide);
    currentConic.reset();
    finishQuestion(*question, false);
    return question.release();
}
