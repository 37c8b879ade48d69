// The answer oracle's reading of angles: the angles a question and its
// choices state are read from their text in degrees or in multiples of pi, or
// from the sides and arcs of the figure drawn.

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/Geometry/MShape.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

const double kPi = 3.14159265358979323846;

// A multiple of pi written as "-7PI / 36" or a plain number, in radians.
bool radiansOf(const std::string& text, double& out)
{
    static const std::regex ofPi("\\s*(-?)(\\d*)PI(?: / (\\d+))?\\s*");
    static const std::regex number("\\s*(-?\\d+(?:\\.\\d+)?)\\s*");
    std::smatch m;
    if (std::regex_match(text, m, ofPi)) {
        const double times = m[2].str().empty() ? 1.0 : std::stod(m[2].str());
        const double over = m[3].str().empty() ? 1.0 : std::stod(m[3].str());
        out = (m[1].str().empty() ? 1.0 : -1.0) * times * kPi / over;
        return true;
    }
    if (std::regex_match(text, m, number)) {
        out = std::stod(m[1].str());
        return true;
    }
    return false;
}

// The angles of a text in degrees, in the order written; false when a
// bracketed part is no angle the oracle reads.
bool anglesIn(const std::string& text, std::vector<double>& degrees, bool& anyRadians)
{
    static const std::regex angle("\\[([^\\]]*)\\](\xc2\xb0)?|(-?\\d+(?:\\.\\d+)?)\xc2\xb0");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), angle); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        if (m[3].matched) {
            degrees.push_back(std::stod(m[3].str()));
            continue;
        }
        double v = 0;
        if (!radiansOf(m[1].str(), v))
            return false;
        const bool inDegrees = m[2].matched;
        anyRadians = anyRadians || !inDegrees;
        degrees.push_back(inDegrees ? v : v * 180.0 / kPi);
    }
    return true;
}

bool same(double a, double b)
{
    return std::fabs(a - b) < 1e-7;
}

bool coterminal(double a, double b)
{
    const double turns = (a - b) / 360.0;
    return same(turns, std::round(turns));
}

bool valueOf(const MExpression& e, double& out)
{
    return evaluate(e, &out, 0, 0.0) && std::isfinite(out);
}

const MShape* figureIn(const MMathList& list)
{
    for (int k = 0; k < list.count(); ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindShape)
            return list.itemAt(k)->payload<MShape>();
    }
    return nullptr;
}

template <typename T> const T* childNamed(const MShape& figure, const char* name)
{
    for (int e = 0; e < figure.count(); ++e) {
        const auto* child = dynamic_cast<const T*>(figure.elementAt(e));
        if (child && child->name() == CString(name))
            return child;
    }
    return nullptr;
}

double directionOf(const MPoint& from, const MPoint& to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi;
}

// The direction of the terminal side drawn in a figure of the list, in degrees.
bool drawnTerminalSide(const MMathList& list, double& degrees)
{
    const MShape* figure = figureIn(list);
    const MLineSegment* side = figure ? childNamed<MLineSegment>(*figure, "Terminal Side Group") : nullptr;
    if (!side)
        return false;
    degrees = directionOf(side->startPoint(), side->endPoint());
    return true;
}

// The signed turn the drawn arc sweeps about the origin, piece by piece (each
// at most a quarter turn), so windings beyond a full turn count.
bool drawnSweep(const MMathList& list, double& degrees)
{
    const MShape* figure = figureIn(list);
    const MSpiral* arc = figure ? childNamed<MSpiral>(*figure, "Angle Arc") : nullptr;
    if (!arc || arc->segmentCount() < 1)
        return false;
    degrees = 0;
    MPoint start, c1, c2, end;
    for (int k = 0; k < arc->segmentCount(); ++k) {
        if (!arc->segment(k, &start, &c1, &c2, &end))
            return false;
        double turn = directionOf(MPoint(0, 0), end) - directionOf(MPoint(0, 0), start);
        turn -= 360.0 * std::round(turn / 360.0);
        degrees += turn;
    }
    return true;
}

// The angle of the question: its drawn terminal side, the point it passes
// through, or the measure written after the ratio's name.
bool askedAngle(const MMathList& body, double& degrees)
{
    if (drawnTerminalSide(body, degrees))
        return true;
    for (int k = 0; k < body.count(); ++k) {
        if (body.itemAt(k)->kind() != MMathObject::kindOrderedPair)
            continue;
        const MOrderedPair& p = *body.itemAt(k)->payload<MOrderedPair>();
        double x = 0, y = 0;
        if (!valueOf(p.x(), x) || !valueOf(p.y(), y))
            return false;
        degrees = std::atan2(y, x) * 180.0 / kPi;
        return true;
    }
    std::string text = oneLine(body);
    const size_t name = text.find(' ');
    std::vector<double> angles;
    bool radians = false;
    if (name == std::string::npos || !anglesIn(text.substr(name), angles, radians) || angles.size() != 1)
        return false;
    degrees = angles[0];
    return true;
}

// A body that is the function of the angle itself, "[ tan(-312DEGREES) ]" or
// "[ sec((-7PI / 6)) ]": the function's abbreviation and the angle in degrees.
bool askedFunctionOfAngle(const MMathList& body, std::string& name, double& degrees)
{
    static const std::regex call("\\s*\\[ (sin|cos|tan|csc|sec|cot)\\((.*)\\) \\]\\s*");
    static const std::regex inDegrees("(-?\\d+(?:\\.\\d+)?)DEGREES");
    const std::string text = oneLine(body);
    std::smatch m;
    if (body.count() != 1 || !std::regex_match(text, m, call))
        return false;
    name = m[1].str();
    std::string measure = m[2].str();
    if (measure.size() > 2 && measure.front() == '(' && measure.back() == ')')
        measure = measure.substr(1, measure.size() - 2);
    std::smatch d;
    if (std::regex_match(measure, d, inDegrees)) {
        degrees = std::stod(d[1].str());
        return true;
    }
    double radians = 0;
    if (!radiansOf(measure, radians))
        return false;
    degrees = radians * 180.0 / kPi;
    return true;
}

// The ratio named by its abbreviation at the angle; false where it is undefined.
bool ratioAt(const std::string& name, double degrees, double& out)
{
    const double t = degrees * kPi / 180.0;
    const double s = std::sin(t), c = std::cos(t);
    const double top = name == "sin" || name == "tan" || name == "sec" ? (name == "sec" ? 1.0 : s)
                                                                       : (name == "csc" ? 1.0 : c);
    const double bottom = name == "sin" || name == "cos" ? 1.0 : (name == "tan" || name == "sec" ? c : s);
    if (std::fabs(bottom) < 1e-9)
        return false;
    out = top / bottom;
    return true;
}

// The quadrant of an angle off the axes as its numeral; empty on an axis.
std::string quadrantOf(double degrees)
{
    const double turned = degrees - 360.0 * std::floor(degrees / 360.0);
    const double quarter = turned / 90.0;
    if (std::fabs(quarter - std::round(quarter)) < 1e-9)
        return std::string();
    static const char* const numerals[4] = {"I", "II", "III", "IV"};
    return numerals[static_cast<int>(quarter) % 4];
}

double referenceOf(double degrees)
{
    const double turned = degrees - 360.0 * std::floor(degrees / 360.0);
    return std::min({turned, std::fabs(180.0 - turned), 360.0 - turned});
}

// The radius and central angle (degrees) of a drawn sector: the radius from
// the label written as a whole number and a unit, the angle swept by the
// small marking arc.
bool drawnSector(const MShape& figure, double& radius, double& degrees)
{
    static const std::regex length("\\s*(\\d+) \\S+\\s*");
    bool haveRadius = false, haveAngle = false;
    std::smatch m;
    for (const MGeometryElement* leaf : figure.leaves()) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        const std::string text = label ? oneLine(label->text()) : std::string();
        if (label && std::regex_match(text, m, length)) {
            radius = std::stod(m[1].str());
            haveRadius = true;
        }
    }
    MPoint start, c1, c2, end;
    for (int e = 0; e < figure.count(); ++e) {
        const auto* arc = dynamic_cast<const MSpiral*>(figure.elementAt(e));
        if (!arc || !arc->segment(0, &start, &c1, &c2, &end) ||
            std::fabs(std::hypot(start.x, start.y) - 200) > 1)
            continue;
        haveAngle = false;
        degrees = 0;
        for (int k = 0; k < arc->segmentCount() && arc->segment(k, &start, &c1, &c2, &end); ++k) {
            double turn = directionOf(MPoint(0, 0), end) - directionOf(MPoint(0, 0), start);
            degrees += turn - 360.0 * std::round(turn / 360.0);
            haveAngle = true;
        }
    }
    return haveRadius && haveAngle;
}

// The radius and central angle (degrees) written as r = ... and theta = ... .
bool writtenSector(const MMathList& body, double& radius, double& degrees)
{
    bool haveRadius = false, haveAngle = false;
    for (int k = 0; k < body.count(); ++k) {
        if (body.itemAt(k)->kind() != MMathObject::kindEquation)
            continue;
        const MEquation& e = *body.itemAt(k)->payload<MEquation>();
        double v = 0;
        if (!valueOf(e.right(), v))
            return false;
        if (e.variableLetters() == CString("r")) {
            radius = v;
            haveRadius = true;
        } else {
            const bool inDegrees =
                k + 1 < body.count() && oneLine(MMathList(*body.itemAt(k + 1))).find("\xc2\xb0") == 0;
            degrees = inDegrees ? v : v * 180.0 / kPi;
            haveAngle = true;
        }
    }
    return haveRadius && haveAngle;
}

} // namespace

Verdict checkArcSector(const MExpQuestion& q, int i)
{
    double radius = 0, degrees = 0;
    const MShape* figure = figureIn(q.body);
    if (!(figure ? drawnSector(*figure, radius, degrees) : writtenSector(q.body, radius, degrees)))
        return Verdict::unknown;
    const std::string choice = oneLine(q.choiceList(i));
    static const std::regex exact("\\s*\\[([^\\]]*)\\] (\\S+)\\s*");
    static const std::regex rounded("\\s*(\\d+(?:\\.\\d+)?) (\\S+)\\s*");
    std::smatch m;
    double got = 0;
    bool isRounded = false;
    if (std::regex_match(choice, m, exact)) {
        if (!radiansOf(m[1].str(), got))
            return Verdict::unknown;
    } else if (std::regex_match(choice, m, rounded)) {
        got = std::stod(m[1].str());
        isRounded = true;
    } else {
        return Verdict::unknown;
    }
    const double theta = degrees * kPi / 180.0;
    const bool area = m[2].str().find("\xc2\xb2") != std::string::npos;
    const double expected = area ? radius * radius * theta / 2.0 : radius * theta;
    // A rounded value is shown to tenths.
    const double tolerance = isRounded ? 0.05 + 1e-9 : 1e-7 * (1.0 + std::fabs(expected));
    return verdictOf(std::fabs(got - expected) <= tolerance);
}

Verdict checkAngleInPlane(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    std::vector<double> written, answer;
    bool radians = false;
    const std::string choiceText = oneLine(choice);
    if (figureIn(choice)) {
        // A sketch: the drawn angle is the measure the question writes.
        double sweep = 0;
        if (!anglesIn(oneLine(q.body), written, radians) || written.size() != 1 || !drawnSweep(choice, sweep))
            return Verdict::unknown;
        return verdictOf(std::fabs(sweep - written[0]) < 1e-6);
    }
    double drawn = 0;
    double sweep = 0;
    const bool isDrawn = drawnTerminalSide(q.body, drawn);
    if (!isDrawn && (!anglesIn(oneLine(q.body), written, radians) || written.size() != 1))
        return Verdict::unknown;
    const double angle = isDrawn ? drawn : written[0];
    if (choiceText.find_first_not_of(" IV") == std::string::npos &&
        choiceText.find('I') != std::string::npos) {
        const std::string trimmed = choiceText.substr(choiceText.find_first_not_of(' '));
        return verdictOf(trimmed.substr(0, trimmed.find_last_not_of(' ') + 1) == quadrantOf(angle));
    }
    if (!anglesIn(choiceText, answer, radians) || answer.size() != 1)
        return Verdict::unknown;
    // The prompt tells a reference angle from a measure; a written angle is
    // only ever asked for its reference angle.
    const bool reference = std::string(q.prompt.constData()).find("reference") != std::string::npos;
    if (isDrawn && !reference)
        return drawnSweep(q.body, sweep) ? verdictOf(std::fabs(sweep - answer[0]) < 1e-6) : Verdict::unknown;
    return verdictOf(same(referenceOf(angle), answer[0]));
}

Verdict checkTrigRatio(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1)
        return Verdict::unknown;
    std::string name;
    double degrees = 0;
    if (!askedFunctionOfAngle(q.body, name, degrees)) {
        if (q.body.count() < 2 || q.body.itemAt(0)->kind() != MMathObject::kindText)
            return Verdict::unknown;
        name = q.body.itemAt(0)->payload<CString>()->constData();
        name = name.substr(0, name.find(' '));
        if (!askedAngle(q.body, degrees))
            return Verdict::unknown;
    }
    double expected = 0;
    const bool defined = ratioAt(name, degrees, expected);
    const MMathObject& picked = *choice.itemAt(0);
    double got = 0;
    bool isRounded = false;
    if (picked.kind() == MMathObject::kindText) {
        const std::string text = picked.payload<CString>()->constData();
        if (text == "Undefined")
            return verdictOf(!defined);
        static const std::regex rounded("-?\\d+\\.\\d{4}");
        if (!std::regex_match(text, rounded))
            return Verdict::unknown;
        got = std::stod(text);
        isRounded = true;
    } else if (picked.kind() != MMathObject::kindExpression ||
               !valueOf(*picked.payload<MExpression>(), got)) {
        return Verdict::unknown;
    }
    // A rounded value is shown to four places.
    const double tolerance = isRounded ? 0.5e-4 + 1e-9 : 1e-7 * (1.0 + std::fabs(expected));
    return verdictOf(defined && std::fabs(got - expected) <= tolerance);
}

Verdict checkAngleConversion(const MExpQuestion& q, int i)
{
    std::vector<double> given, answer;
    bool givenRadians = false, answerRadians = false;
    if (!anglesIn(oneLine(q.body), given, givenRadians) ||
        !anglesIn(oneLine(q.choiceList(i)), answer, answerRadians) || given.size() != 1 || answer.size() != 1)
        return Verdict::unknown;
    return verdictOf(same(given[0], answer[0]) && givenRadians != answerRadians);
}

Verdict checkCoterminal(const MExpQuestion& q, int i)
{
    std::vector<double> given, answer;
    bool givenRadians = false, answerRadians = false;
    const std::string choice = oneLine(q.choiceList(i));
    if (!anglesIn(oneLine(q.body), given, givenRadians) || !anglesIn(choice, answer, answerRadians))
        return Verdict::unknown;
    if (given.size() == 2 && answer.empty()) {
        const bool yes = choice.find("Yes") != std::string::npos;
        if (!yes && choice.find("No") == std::string::npos)
            return Verdict::unknown;
        return verdictOf(yes == coterminal(given[0], given[1]));
    }
    if (given.size() != 1)
        return Verdict::unknown;
    if (answer.size() == 1)
        return verdictOf(coterminal(given[0], answer[0]) && answer[0] >= 0.0 && answer[0] < 360.0 - 1e-7);
    if (answer.size() == 2)
        return verdictOf(coterminal(given[0], answer[0]) && coterminal(given[0], answer[1]) &&
                         answer[0] > 0.0 && answer[1] < 0.0);
    return Verdict::unknown;
}

double dmsValue(const std::string& text)
{
    // Numbers come bracketed as "[ n ]"; an angle between -1° and 0° has an
    // en dash before its 0°.
    static const std::regex dms(
        "\\s*(\xe2\x80\x93)?\\s*\\[ (-?\\d+) \\]\xc2\xb0 \\[ (\\d+) \\]' \\[ (\\d+) \\]\"\\s*");
    std::smatch m;
    if (!std::regex_match(text, m, dms))
        return std::nan("");
    const int whole = std::stoi(m[2].str());
    const int minutes = std::stoi(m[3].str());
    const int seconds = std::stoi(m[4].str());
    if (minutes >= 60 || seconds >= 60 || (m[1].matched && whole != 0))
        return std::nan("");
    const double fraction = minutes / 60.0 + seconds / 3600.0;
    return m[1].matched || m[2].str()[0] == '-' ? whole - fraction : whole + fraction;
}

Verdict checkDmsConversion(const MExpQuestion& q, int i)
{
    static const std::regex decimalDegrees("\\s*\\[ (-?\\d+\\.\\d+) \\]\xc2\xb0\\s*");
    const std::string body = oneLine(q.body);
    const std::string choice = oneLine(q.choiceList(i));
    std::smatch m;
    double fromDms = dmsValue(body);
    if (!std::isnan(fromDms)) {
        if (!std::regex_match(choice, m, decimalDegrees))
            return Verdict::unknown;
        return verdictOf(std::fabs(std::stod(m[1].str()) - fromDms) < 1e-9);
    }
    if (!std::regex_match(body, m, decimalDegrees))
        return Verdict::unknown;
    fromDms = dmsValue(choice);
    if (std::isnan(fromDms))
        return Verdict::unknown;
    return verdictOf(std::fabs(std::stod(m[1].str()) - fromDms) < 1e-9);
}

} // namespace oracle
