#include "Topics/Matrices/MTransformations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/MTopicTexts.h"
#include "ui_MTransformationsOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

using G = MTransformationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1}, {"given", 0, 0, 2},        {"rotationDirection", 2, 0, 2},
    {"complexity", 1, 0, 2},     {"translations", 1, 0, 1}, {"reflections", 1, 0, 1},
    {"rotations", 1, 0, 1},      {"dilations", 1, 0, 1},    {"reflectAxes", 1, 0, 1},
    {"reflectYX", 1, 0, 1},      {"reflectYNegX", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_GRAPH", G::optGiven},
    {MControl::radioGroup, "IDC_COUNTERCLOCKWISE", G::optDirection},
    {MControl::radioGroup, "IDC_RULE", G::optComplexity},
    {MControl::checkBox, "IDC_TRANSLATION", G::optTranslation},
    {MControl::checkBox, "IDC_REFLECTION", G::optReflection},
    {MControl::checkBox, "IDC_ROTATION", G::optRotation},
    {MControl::checkBox, "IDC_DILATION", G::optDilation},
    {MControl::checkBox, "IDC_AXES", G::optAxes},
    {MControl::checkBox, "IDC_YX", G::optYX},
    {MControl::checkBox, "IDC_YNEGX", G::optYNegX},
};

// Easy, Medium and Hard: 10 options from G::optGiven on.
const qint32 kPresets[3][10] = {
    {0, 2, 1, 1, 1, 1, 1, 1, 1, 0},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 0},
    {2, 2, 0, 1, 1, 1, 1, 1, 1, 0},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optGiven)};

// Attempts at the wrong choices of one question before it is given up.
constexpr int kWrongAttempts = 400;

constexpr qint32 kRed = 0x000000FF;
constexpr qint32 kBlue = 0x00FF0000;
constexpr qint32 kGrey = 0x00828282;

bool samePoint(const MPoint& a, const MPoint& b)
{
    return std::fabs(a.x - b.x) <= 1e-6 && std::fabs(a.y - b.y) <= 1e-6;
}

// Two rules with the same images of the figure's vertices, in order, name
// one transformation: "dilation of 0.5" and "dilation of 1/2", or a quarter
// turn counterclockwise and three quarters clockwise. Drawn images are the
// same figure already when they cover the same points in any order: across
// y = -x and a half turn move a figure symmetric about y = x alike.
bool sameImages(const QVector<MPoint>& a, const QVector<MPoint>& b, bool inOrder)
{
    if (a.size() != b.size())
        return false;
    for (int k = 0; k < a.size(); ++k) {
        const bool found =
            inOrder ? samePoint(a[k], b[k])
                    : std::any_of(b.begin(), b.end(), [&](const MPoint& p) { return samePoint(a[k], p); });
        if (!found)
            return false;
    }
    return true;
}

bool anyTaken(const std::vector<QVector<MPoint>>& taken, const QVector<MPoint>& images, bool inOrder = true)
{
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QVector<MPoint>& t) { return sameImages(t, images, inOrder); });
}

bool anyKind(const std::vector<qint32>& v)
{
    return v[G::optTranslation] + v[G::optReflection] + v[G::optRotation] + v[G::optDilation] > 0;
}

bool anyLine(const std::vector<qint32>& v)
{
    return v[G::optAxes] + v[G::optYX] + v[G::optYNegX] > 0;
}

} // namespace

// Some transformation and some mirror line stay on; the direction and line
// controls follow their transformation's box.
MAfterRules MTransformationsOptions::applyDialogRules()
{
    if (!anyKind(values))
        setValue(G::optTranslation, 1);
    const bool rotations = value(G::optRotation) == 1;
    for (const char* name : {"IDC_COUNTERCLOCKWISE", "IDC_CLOCKWISE", "IDC_EITHER", "labelRotateDirection"})
        setControlEnabled(name, rotations);
    if (!anyLine(values))
        setValue(G::optAxes, 1);
    const bool reflections = value(G::optReflection) == 1;
    for (const char* name : {"IDC_AXES", "IDC_YX", "IDC_YNEGX", "labelReflectionReference"})
        setControlEnabled(name, reflections);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MTransformationsGenerator)

MTransformationsGenerator::MTransformationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MTransformationsOptions>(), kDirectionsNotSet,
                 "Transformations with Matrices", m_nSpaceTrailing);
}

MTransformationsGenerator::~MTransformationsGenerator() = default;

// A file can switch every transformation or every mirror line off, which the
// dialog never leaves; the draws would find nothing to draw.
bool MTransformationsGenerator::repairOptions(std::vector<qint32>& values) const
{
    bool changed = false;
    if (!anyKind(values)) {
        values[optTranslation] = 1;
        changed = true;
    }
    if (!anyLine(values)) {
        values[optAxes] = 1;
        changed = true;
    }
    return changed;
}

MGeometryGraph* MTransformationsGenerator::plane(int size, const char* name) const
{
    return new MGeometryGraph(-5, 5, -5, 5, size, size, 1, 1, 1, 0, name, MGeometryGraph::labelNumbers,
                              MGeometryGraph::labelNumbers, 0);
}

// A copy of the polygon in drawing units, its vertices lettered and dotted.
MPolygon* MTransformationsGenerator::drawnPolygon(const MPolygon& polygon, const CString& names,
                                                  const char* suffix, double units) const
{
    auto* drawn = new MPolygon(polygon);
    drawn->scale(units);
    drawn->labelVertices(names, CString(suffix), 9, 30);
    drawn->addVertexPoints(0);
    return drawn;
}

void MTransformationsGenerator::buildLists(MMathList& body, MMathList& answer)
{
    static const char* const directionTexts[3] = {
        "Write a rule to describe each transformation.",
        "Graph the image of the figure using the transformation given.",
        "Find the coordinates of the vertices of each figure after the given transformation."};
    static const char* const titles[3] = {"Writing a Rule for a Transformation",
                                          "Graphing the Image of a Transformation",
                                          "Finding the Coordinates of the Image After a Transformation"};
    static const char* const prompts[3] = {
        "Write a rule for the transformation: ", "Graph the image: ", "Find the vertices of the image: "};
    const int complexity = std::clamp(option(optComplexity), 0, 2);
    const int given = option(optGiven);
    directions = directionTexts[complexity];
    description = titles[complexity];
    m_prompt = prompts[complexity];
    const bool reflection = kind == kindReflection;
    MMathList rule;
    ruleText(rule);
    auto figureGiven = [&]() {
        return given == 1 ? figure->vertexPointList(letters, CString(), true)
                          : MMathList(MMathObject(figure->vertexMatrix(true, false, false)));
    };
    auto questionGraph = [&](bool withImage) {
        std::unique_ptr<MGeometryGraph> graph(plane(2880, "Question Graph"));
        graph->addElement(drawnPolygon(*figure, letters, "", graph->unitsPerX()));
        if (withImage)
            graph->addElement(drawnPolygon(*image, imageLetters, "'", graph->unitsPerX()))
                ->setColorRecursive(kBlue);
        return MMathObject(std::unique_ptr<MShape>(std::move(graph)));
    };
    MVerticalList lines;
    if (complexity == 0) {
        answer = rule;
        if (given == 0) {
            body = MMathList(questionGraph(true));
            return;
        }
        lines.addLine(figureGiven());
        lines.addLine(MMathObject(given == 1 ? "                    to" : "              to"));
        lines.addLine(given == 1 ? image->vertexPointList(imageLetters, CString("'"), false)
                                 : MMathList(MMathObject(image->vertexMatrix(false, reflection, true))));
        body = MMathList(MMathObject(lines));
        return;
    }
    if (complexity == 1) {
        std::unique_ptr<MGeometryGraph> work(plane(2880, "Work Shape"));
        const double units = work->unitsPerX();
        m_answerShape = std::make_unique<MShape>(CString("Answer Shape"));
        m_answerShape->addElement(drawnPolygon(*image, imageLetters, "'", units))->setColorRecursive(kRed);
        if (given == 0) {
            work->addElement(drawnPolygon(*figure, letters, "", units));
            body = rule;
        } else {
            m_answerShape->addElement(drawnPolygon(*figure, letters, "", units))->setColorRecursive(kGrey);
            lines.addLine(rule);
            lines.addLine(figureGiven());
            body = MMathList(MMathObject(lines));
        }
        m_workShape = std::move(work);
        buildChoice(answer);
        return;
    }
    lines.addLine(rule);
    if (given == 0)
        lines.addLine(questionGraph(false));
    else
        lines.addLine(figureGiven());
    body = MMathList(MMathObject(lines));
    buildChoice(answer);
}

// What buildLists gives as the answer, without the body and the shapes
// that only the question itself shows.
void MTransformationsGenerator::buildChoice(MMathList& answer) const
{
    const int complexity = std::clamp(option(optComplexity), 0, 2);
    if (complexity == 0) {
        MMathList rule;
        ruleText(rule);
        answer = rule;
        return;
    }
    if (complexity == 1) {
        std::unique_ptr<MGeometryGraph> shown(plane(1872, "Work Shape"));
        shown->addElement(drawnPolygon(*image, imageLetters, "'", shown->unitsPerX()));
        answer = MMathList(MMathObject(std::unique_ptr<MShape>(std::move(shown))));
        return;
    }
    const bool reflection = kind == kindReflection;
    answer = option(optGiven) == 2
                 ? MMathList(MMathObject(image->vertexMatrix(kind != kindDilation, reflection, true)))
                 : image->vertexPointList(imageLetters, CString("'"), kind != kindDilation);
}

// When dilation is the only transformation of a rule question, the wrong
// choices are other factors, written without " about the origin"; each adds
// its vertex images to those taken.
void MTransformationsGenerator::addDilationChoices(int& i, MExpQuestion& question,
                                                   std::vector<QVector<MPoint>>& taken) const
{
    if (option(optComplexity) != 0 || option(optTranslation) == 1 || option(optReflection) == 1 ||
        option(optRotation) == 1)
        return;
    double v = 0;
    evaluate(factor, &v, 0, 0.0);
    static const char* const fractions[7] = {"1/4", "1/2", "5/4", "3/2", "2", "5/2", "3"};
    static const double values[7] = {0.25, 0.5, 1.25, 1.5, 2, 2.5, 3};
    for (int k = 0; k < 7 && i < 5; ++k) {
        if (nearlyEqual(values[k], v, 4) || !chance(50))
            continue;
        const bool whole = values[k] == 2 || values[k] == 3;
        const MExpression shown =
            whole || !chance(60) ? MExpression(fractions[k]) : MExpression(MNumber(values[k], false));
        QVector<MPoint> images = figure->vertices();
        for (MPoint& p : images)
            p = MPoint(p.x * values[k], p.y * values[k]);
        if (anyTaken(taken, images))
            continue;
        MMathList line(MMathObject("dilation of "));
        line.append(MMathObject(shown));
        if (question.setChoiceList(i, line, false)) {
            taken.push_back(images);
            ++i;
        }
    }
}

MQuestion* MTransformationsGenerator::generateQuestion()
{
    m_workShape.reset();
    m_answerShape.reset();
    int s[3] = {0, 0, 0};
    int p[2] = {0, 0};
    pickTransformation();
    if (!makeFigure(s[0], s[1], s[2]))
        return nullptr;
    makeParameters(p[0], p[1], false);
    applyTransformation();
    MMathList body;
    MMathList answer;
    buildLists(body, answer);
    const qint32 signature[6] = {kind, s[0], s[1], s[2], p[0], p[1]};
    auto question = startQuestion(kindCode, signature, m_prompt.constData());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (m_workShape) {
        question->setWorkShape(new MShape(m_workShape.release(), CString("Container Shape")));
        question->setAlwaysShowWorkShape(1);
    }
    if (m_answerShape)
        question->setAnswerShape(m_answerShape.release());
    MPolygon comparison(*image);
    // A rule question's choices are told apart by what they do to the
    // figure's vertices, a graph question's by the points its image covers:
    // the key's and each other's.
    const bool rules = option(optComplexity) == 0;
    const bool graphs = option(optComplexity) == 1;
    std::vector<QVector<MPoint>> taken{image->vertices()};
    auto alreadyShown = [&]() {
        return (rules && (image->isEqual(comparison) || anyTaken(taken, image->vertices()))) ||
               (graphs && anyTaken(taken, image->vertices(), false));
    };
    int i = 1;
    addDilationChoices(i, *question, taken);
    // The rules refused since the last choice was taken, by kind and
    // parameters: drawn again, such a rule is refused at once. A question of
    // one transformation has few rules (rotation: three), and the draws of its
    // first attempts are mostly repeats.
    std::vector<std::array<int, 3>> refused;
    for (int attempt = 1; i < 5; ++attempt) {
        if (attempt > kWrongAttempts || stopRequested())
            return nullptr;
        MMathList candidate;
        for (int redraw = 0; redraw < kWrongAttempts; ++redraw) {
            if (attempt <= 20)
                pickTransformation();
            else
                kind = randomInt(1, 4);
            makeParameters(p[0], p[1], true);
            const std::array<int, 3> rule{kind, p[0], kind == kindRotation ? 0 : p[1]};
            if (rules && std::find(refused.begin(), refused.end(), rule) != refused.end())
                continue;
            applyTransformation();
            // A rule alike one already shown is refused before its figures
            // are drawn and lettered, the costly part of a candidate.
            if (rules && alreadyShown()) {
                refused.push_back(rule);
                continue;
            }
            buildChoice(candidate);
            break;
        }
        if (alreadyShown())
            continue;
        const bool accepted = graphs ? question->setChoiceByValue(i, candidate, false)
                                     : question->setChoiceList(i, candidate, false);
        if (accepted) {
            taken.push_back(image->vertices());
            refused.clear();
            ++i;
        }
    }
    finishQuestion(*question, false);
    figure.reset();
    image.reset();
    return question.release();
}

PLETHIC_TOPIC_RECORD(MTransformationTranslationGenerator)

MTransformationTranslationGenerator::MTransformationTranslationGenerator()
{
    applyPreset({{optGiven, 0},
                 {optDirection, 2},
                 {optComplexity, 1},
                 {optTranslation, 1},
                 {optReflection, 0},
                 {optRotation, 0},
                 {optDilation, 0},
                 {optAxes, 1},
                 {optYX, 1},
                 {optYNegX, 1}});
}

MTransformationTranslationGenerator::~MTransformationTranslationGenerator() = default;

PLETHIC_TOPIC_RECORD(MTransformationRotationGenerator)

MTransformationRotationGenerator::MTransformationRotationGenerator()
{
    applyPreset({{optGiven, 0},
                 {optDirection, 2},
                 {optComplexity, 1},
                 {optTranslation, 0},
                 {optReflection, 0},
                 {optRotation, 1},
                 {optDilation, 0},
                 {optAxes, 1},
                 {optYX, 1},
                 {optYNegX, 1}});
}

MTransformationRotationGenerator::~MTransformationRotationGenerator() = default;

PLETHIC_TOPIC_RECORD(MTransformationReflectionGenerator)

MTransformationReflectionGenerator::MTransformationReflectionGenerator()
{
    applyPreset({{optGiven, 0},
                 {optDirection, 2},
                 {optComplexity, 1},
                 {optTranslation, 0},
                 {optReflection, 1},
                 {optRotation, 0},
                 {optDilation, 0},
                 {optAxes, 1},
                 {optYX, 1},
                 {optYNegX, 1}});
}

MTransformationReflectionGenerator::~MTransformationReflectionGenerator() = default;

PLETHIC_TOPIC_RECORD(MTransformationDilationGenerator)

MTransformationDilationGenerator::MTransformationDilationGenerator()
{
    applyPreset({{optGiven, 0},
                 {optDirection, 2},
                 {optComplexity, 1},
                 {optTranslation, 0},
                 {optReflection, 0},
                 {optRotation, 0},
                 {optDilation, 1},
                 {optAxes, 1},
                 {optYX, 1},
                 {optYNegX, 1}});
}

MTransformationDilationGenerator::~MTransformationDilationGenerator() = default;
