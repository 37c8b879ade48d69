#include "Topics/LinearRelations/MLinearEquations.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Topics/MTopicTexts.h"
#include "ui_MLinearEquationsOptions.h"

namespace {

using G = MLinearEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"given", 0, 0, G::givenCount - 1},
    {"answer form", 1, 0, G::formCount - 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_GRAPH", G::optGiven},
    {MControl::radioGroup, "IDC_STANDARDFORM", G::optForm},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optGiven, G::givenSlopeAndIntercept}, {G::optForm, G::slopeInterceptForm}};
const MPresetValue kMedium[] = {{G::optGiven, G::givenPointAndSlope}, {G::optForm, G::slopeInterceptForm}};
const MPresetValue kHard[] = {{G::optGiven, G::givenPerpendicular}, {G::optForm, G::standardForm}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kAxisPercent = 10;
constexpr int kGraphColour = 0xFF0000;

const char* const kFormNames[G::formCount] = {"standard form", "slope-intercept form", "point-slope form"};
const char* const kFormTitles[G::formCount] = {
    "Writing Standard Form Given ", "Writing Slope-Intercept Form Given ", "Writing Point-Slope Form Given "};
const char* const kGivenTitles[G::givenCount] = {"a Graph",
                                                 "Slope And Y-Intercept",
                                                 "Standard Form",
                                                 "Slope-Intercept Form",
                                                 "Point-Slope Form",
                                                 "Any Equation",
                                                 "a Point & Slope",
                                                 "Two Points",
                                                 "a Point & Parallel Line",
                                                 "a Point & Perpendicular Line"};

struct GivenTexts
{
    const char* promptEnd;
    const char* directionsEnd;
};

const GivenTexts kGivenTexts[G::givenCount] = {
    {" equation of: ", " of the equation of each line."},
    {" equation when: ", " of the equation of each line given the slope and y-intercept."},
    {" of the equation of: ", " of the equation of each line."},
    {" of the equation of: ", " of the equation of each line."},
    {" of the equation of: ", " of the equation of each line."},
    {" of the equation of: ", " of the equation of each line."},
    {" of the equation of: ", " of the equation of the line through the given point with the given slope."},
    {" of the equation of the line through: ", " of the equation of the line through the given points."},
    {" of the equation of the line: ", " of the equation of the line described."},
    {" of the equation of the line: ", " of the equation of the line described."},
};

// The given buttons in button-group order.
const char* const kGivenButtons[G::givenCount] = {
    "IDC_GRAPH", "IDC_SLOPEANDINTERCEPT", "IDC_STANDARD",  "IDC_SIFORM",        "IDC_POINTSLOPE",
    "IDC_ANY",   "IDC_POINTANDSLOPE",     "IDC_TWOPOINTS", "IDC_POINTPARALLEL", "IDC_POINTPERP"};

bool namesPoint(int given)
{
    return given == G::givenSlopeAndIntercept || given == G::givenPointAndSlope ||
           given == G::givenTwoPoints || given == G::givenParallel || given == G::givenPerpendicular;
}

bool givenDisabledByForm(int given, int form)
{
    switch (form) {
    case G::standardForm:
        return given == G::givenStandard;
    case G::slopeInterceptForm:
        return given == G::givenSlopeIntercept;
    case G::pointSlopeForm:
        return !namesPoint(given);
    default:
        return false;
    }
}

MOrderedPair pair(const MExpression& x, const MExpression& y)
{
    return MOrderedPair(x, y);
}

} // namespace

void MLinearEquationsOptions::applyEnablingRules()
{
    updateData(true);
    const int given = value(G::optGiven);
    setControlEnabled("IDC_POINTSLOPEFORM", namesPoint(given));
    setControlEnabled("IDC_SLOPEINTERCEPT", given != G::givenSlopeIntercept);
    setControlEnabled("IDC_STANDARDFORM", given != G::givenStandard);
    const int form = G::allowedForm(given, value(G::optForm));
    setValue(G::optForm, form);
    for (int i = 0; i < G::givenCount; ++i)
        setControlEnabled(kGivenButtons[i], !givenDisabledByForm(i, form));
    updateData(false);
}

void MLinearEquationsOptions::applyRulesToControls()
{
    applyEnablingRules();
}

PLETHIC_TOPIC_RECORD(MLinearEquationsGenerator)

MLinearEquationsGenerator::MLinearEquationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MLinearEquationsOptions>(), kDirectionsNotSet, "Writing Linear Equations",
                 480);
}

int MLinearEquationsGenerator::allowedForm(int given, int form)
{
    if (form == pointSlopeForm && !namesPoint(given))
        form = slopeInterceptForm;
    if (given == givenSlopeIntercept && form == slopeInterceptForm)
        form = standardForm;
    if (given == givenStandard && form == standardForm)
        form = slopeInterceptForm;
    return form;
}

bool MLinearEquationsGenerator::repairOptions(std::vector<qint32>& values) const
{
    // A stored form the dialog would have moved on gives the same question in
    // the given's own form, or a point-slope form through no point at all.
    const qint32 form = allowedForm(values[optGiven], values[optForm]);
    if (form == values[optForm])
        return false;
    values[optForm] = form;
    return true;
}

MEquation MLinearEquationsGenerator::inForm(const MLinearEquation& line, const MOrderedPair& point) const
{
    switch (option(optForm)) {
    case standardForm:
        return line.standardForm();
    case pointSlopeForm:
        return line.pointSlopeForm(point);
    default:
        return line.slopeInterceptForm();
    }
}

bool MLinearEquationsGenerator::drawLineAndBody(int given, MMathList& body, MLinearEquation& line,
                                                MOrderedPair& p, MOrderedPair& q, bool& hasQ)
{
    MOrderedPair first;
    MOrderedPair second;
    auto drawWithPoints = [&](int yAxisPercent) {
        const bool onYAxis = chance(yAxisPercent);
        MLinearEquation::randomThroughPoints(line, first, second, kAxisPercent, onYAxis, 5);
        p = second;
        q = first;
        hasQ = true;
    };
    switch (given) {
    case givenGraph: {
        line = MLinearEquation::randomThroughPoints(kAxisPercent, true, 5);
        MLineGraphRecord record;
        record.xMin = -5;
        record.xMax = 5;
        record.yMin = -5;
        record.yMax = 5;
        record.colour = kGraphColour;
        body.append(MMathObject(std::unique_ptr<MShape>(line.toGraph(record).release())));
        return true;
    }
    case givenSlopeAndIntercept: {
        bool drawn = false;
        for (int tries = 0; tries < maxRedraws && !drawn; ++tries) {
            line = MLinearEquation::randomThroughPoints(kAxisPercent, true, 5);
            drawn = !line.isVertical();
        }
        if (!drawn)
            return false;
        p = pair(MExpression(0), line.yIntercept());
        body.append(MMathObject("Slope = "));
        body.append(MMathObject(line.slope()));
        body.append(MMathObject(",   y-intercept = "));
        body.append(MMathObject(line.yIntercept()));
        return true;
    }
    case givenStandard: {
        const bool onYAxis = chance(80);
        line = MLinearEquation::randomThroughPoints(kAxisPercent, onYAxis, 8);
        body.append(MMathObject(line.standardForm()));
        return true;
    }
    case givenSlopeIntercept:
        line = MLinearEquation::randomThroughPoints(kAxisPercent, true, 6);
        body.append(MMathObject(line.slopeInterceptForm()));
        return true;
    case givenPointSlope:
        drawWithPoints(70);
        body.append(MMathObject(line.pointSlopeForm(p)));
        return true;
    case givenAny:
        for (int tries = 0; tries < maxRedraws; ++tries) {
            const bool onYAxis = chance(80);
            line = MLinearEquation::randomThroughPoints(kAxisPercent, onYAxis, 5);
            const MEquation shown = line.randomEquivalentEquation();
            if (!shown.equals(inForm(line, p))) {
                body.append(MMathObject(shown));
                return true;
            }
        }
        return false;
    case givenPointAndSlope:
        drawWithPoints(70);
        body.append(MMathObject("through: "));
        body.append(MMathObject(p));
        body.append(MMathObject(",   slope = "));
        if (line.isVertical())
            body.append(MMathObject("undefined"));
        else
            body.append(MMathObject(line.slope()));
        return true;
    case givenTwoPoints:
        drawWithPoints(40);
        p = first;
        q = second;
        if (chance(50))
            std::swap(p, q);
        body.append(MMathObject("through: "));
        body.append(MMathObject(p));
        body.append(MMathObject(" and "));
        body.append(MMathObject(q));
        return true;
    case givenParallel:
        for (int tries = 0; tries < maxRedraws; ++tries) {
            drawWithPoints(70);
            const int k = randomInt(-5, 5);
            const MLinearEquation parallel =
                line.isVertical() ? MLinearEquation(1, 0, 0) : MLinearEquation(line.slope(), MExpression(k));
            if (!parallel.equals(line)) {
                body.append(MMathObject("through: "));
                body.append(MMathObject(p));
                body.append(MMathObject(",  parallel to "));
                body.append(MMathObject(parallel.slopeInterceptForm()));
                return true;
            }
        }
        return false;
    case givenPerpendicular: {
        drawWithPoints(70);
        const int k = randomInt(-5, 5);
        MLinearEquation perpendicular;
        if (line.isVertical())
            perpendicular = MLinearEquation(0, 1, k);
        else if (line.a() == 0)
            perpendicular = MLinearEquation(1, 0, 0);
        else
            perpendicular = MLinearEquation(simplified(MExpression(-1) / line.slope()), MExpression(k));
        body.append(MMathObject("through: "));
        body.append(MMathObject(p));
        body.append(MMathObject(",  perp. to "));
        body.append(MMathObject(perpendicular.slopeInterceptForm()));
        return true;
    }
    default:
        return false;
    }
}

bool MLinearEquationsGenerator::buildGivenAndAnswer(MMathList& body, MEquation& answer, MLinearEquation& line,
                                                    MOrderedPair& p, MOrderedPair& q, bool& hasQ,
                                                    CString& prompt, qint32 signature[6])
{
    const int given = option(optGiven);
    const int form = option(optForm);
    if (given < 0 || given >= givenCount || form < 0 || form >= formCount)
        return false;
    signature[0] = given;
    hasQ = false;
    if (!drawLineAndBody(given, body, line, p, q, hasQ))
        return false;
    prompt = CString("Write the ") + kFormNames[form] + kGivenTexts[given].promptEnd;
    directions = CString("Write the ") + kFormNames[form] + kGivenTexts[given].directionsEnd;
    signature[1] = line.a();
    signature[2] = line.b();
    signature[3] = line.c();
    answer = inForm(line, p);
    return true;
}

// A drawn line can have too few wrong lines that differ from it and from each
// other (y = 0 has few); the question is then drawn again, a bounded number
// of times.
MQuestion* MLinearEquationsGenerator::generateQuestion()
{
    for (int attempt = 0; attempt < kQuestionAttempts && !stopRequested(); ++attempt) {
        if (MQuestion* question = drawQuestion())
            return question;
    }
    return nullptr;
}

MQuestion* MLinearEquationsGenerator::drawQuestion()
{
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    MMathList body;
    MEquation answer;
    MLinearEquation line;
    MOrderedPair p;
    MOrderedPair q;
    bool hasQ = false;
    CString prompt;
    if (!buildGivenAndAnswer(body, answer, line, p, q, hasQ, prompt, signature))
        return nullptr;
    MOrderedPair r = p;
    const int form = option(optForm);
    description = CString(kFormTitles[form]) + kGivenTitles[option(optGiven)];
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, prompt.constData());
    question->setQuestion(body);
    question->setChoice(0, MMathObject(answer), true);
    // Choices are compared as the lines they state: a wrong choice that is the
    // answer's line or an earlier choice's line written another way would be
    // a second correct (or a repeated) choice.
    std::vector<MEquation> placedLines{answer};
    for (int i = 1; i < 5; ++i) {
        // The candidates refused for this place: a wrong line that comes again
        // (with the same point, in point-slope form) makes the same candidate,
        // refused again without writing it out. A line with too few wrong
        // lines (x = 0 has two) thus runs out of tries in a millisecond, not
        // in thousands of comparisons.
        std::vector<std::pair<MLinearEquation, MOrderedPair>> refused;
        bool placed = false;
        for (int tries = 0; tries < maxRedraws && !placed && !stopRequested(); ++tries) {
            const MLinearEquation wrong = line.randomWrongLine(form == slopeInterceptForm);
            if (form == pointSlopeForm) {
                if (chance(40))
                    r = MOrderedPair(r.y(), r.x());
                if (chance(30))
                    r.x() = simplified(r.x().negated());
                if (chance(30))
                    r.y() = simplified(r.y().negated());
                if (hasQ && r.equals(q))
                    r = p;
            }
            const bool known = std::any_of(refused.begin(), refused.end(), [&](const auto& earlier) {
                const MLinearEquation& e = earlier.first;
                return e.a() == wrong.a() && e.b() == wrong.b() && e.c() == wrong.c() &&
                       (form != pointSlopeForm || earlier.second.equals(r));
            });
            if (known)
                continue;
            const MEquation candidate = inForm(wrong, r);
            const bool sameLine =
                std::any_of(placedLines.begin(), placedLines.end(),
                            [&](const MEquation& e) { return sameLinearRelation(e, candidate); });
            placed = !sameLine && question->setChoice(i, MMathObject(candidate), false);
            if (placed)
                placedLines.push_back(candidate);
            else
                refused.emplace_back(wrong, r);
        }
        if (!placed)
            return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
