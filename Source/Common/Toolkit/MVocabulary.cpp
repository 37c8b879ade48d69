#include "Common/Toolkit/MVocabulary.h"

#include <algorithm>
#include <string>
#include <cmath>
#include <cstring>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomChoices.h"

namespace {

// The female names come first, then the male ones.
const char* const kNames[] = {
    "Heather", "Mary",      "Lisa",     "Jennifer", "Krystal",   "Shayna",  "Amy",     "Beth",    "Kristin",
    "Brenda",  "Shawna",    "Jill",     "Kim",      "Mei",       "Jenny",   "Maria",   "Julia",   "Jessica",
    "Lea",     "Emily",     "Jasmine",  "Natalie",  "Gabriella", "Ashley",  "Amanda",  "Kayla",   "Chelsea",
    "Nicole",  "Stephanie", "Danielle", "Elisa",    "Micaela",   "Imani",   "Shanice", "Aliyah",  "Molly",
    "Kathryn", "Ming",      "Kali",     "Shreya",   "Anjali",    "Abhasra", "Jaidee",  "Sumalee", "Huong",
    "Mike",    "Matt",      "Jimmy",    "Wilbur",   "Bill",      "John",    "Rob",     "Paul",    "Ndiba",
    "Asanji",  "Mofor",     "Perry",    "Adam",     "Jack",      "James",   "Mark",    "Ted",     "Julio",
    "Jose",    "Joe",       "Eugene",   "Jacob",    "Daniel",    "Scott",   "Dan",     "Ryan",    "Alberto",
    "Eduardo", "Carlos",    "Castel",   "Cody",     "DeShawn",   "Trevon",  "Willie",  "Darryl",  "Stefan",
    "Arjun",   "Pranav",    "Norachai", "Sarawong", "Totsakan"};
constexpr int kNameCount = int(sizeof(kNames) / sizeof(kNames[0]));
constexpr int kFemaleCount = 45;

const char* const kCities[] = {
    "New York City", "Baltimore",     "Cleveland", "Des Moines",   "Ft. Worth",  "Phoenix",
    "Los Angeles",   "San Francisco", "Seattle",   "Cheyenne",     "Toronto",    "Mexico City",
    "Miami",         "Paris",         "Havana",    "San Salvador", "Casablanca", "Lagos",
    "Abuja",         "Dar es Salaam", "Kinshasa",  "Riyadh",       "Helsinki",   "Warsaw",
    "Berlin",        "Bangkok",       "Jakarta",   "Perth",        "Singapore",  "Madrid",
    "Rome",          "London",        "Ankara",    "Kampala",      "Cairo",      "Tahiti",
    "Tokyo",         "Shanghai",      "Seoul",     "Lisbon",       "Athens",     "Munich",
    "Moscow",        "Chicago",       "Las Vegas", "Albuquerque",  "Austin",     "Houston",
    "Jacksonville",  "Carson City"};

const char* const kMetals[] = {"gold", "silver", "platinum", "copper", "nickel", "iron"};

const char* const kLengthUnits[] = {"cm", "m", "km", "in", "ft", "yd", "mi"};
const char* const kMassUnits[] = {"kg", "oz.", "lb.", "mg"};
const char* const kMetricMass[] = {"kg", "mg"};
const char* const kImperialMass[] = {"oz.", "lb."};
const char* const kVolumeUnits[] = {"L", "ml", "gal.", "fl. oz.", "qt."};

const char* const kVertexLabels[] = {"ABC", "XYZ", "RST", "DEF", "PQR", "HPK"};
const char* const kSideLabels[] = {"cab", "zxy", "trs", "fde", "rpq", "khp"};

CString letterRun(int start, int count)
{
    CString run;
    for (int i = 0; i < count; ++i)
        run += char('A' + start + i);
    return run;
}

bool acceptableRun(const CString& run, const CString& avoid)
{
    return run.find('O') < 0 && !hasRepeatedCharacter(run + avoid);
}

MExpression squareRootOf(int n)
{
    MExpression root;
    makeSquareRoot(root, MExpression(n));
    return root;
}

} // namespace

int unitsPreference()
{
    return appContext().preferences.units;
}

void randomPersonName(CString& name, CString& pronoun, CString& possessive)
{
    const int index = randomBelow(kNameCount);
    name = kNames[index];
    const bool female = index < kFemaleCount;
    pronoun = female ? "she" : "he";
    possessive = female ? "her" : "his";
}

bool namesClash(const CString& a, const CString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.getLength() <= b.getLength() ? b.startsWith(a.constData()) : a.startsWith(b.constData());
}

void randomPersonNameApartFrom(const CString& other, CString& name, CString& pronoun, CString& possessive)
{
    do {
        randomPersonName(name, pronoun, possessive);
    } while (namesClash(name, other));
}

CString randomPersonNameOtherThan(const CString& other)
{
    CString name;
    CString pronoun;
    CString owner;
    randomPersonNameApartFrom(other, name, pronoun, owner);
    return name;
}

CString randomCity()
{
    return kCities[randomBelow(50)];
}

CString randomMetal()
{
    return kMetals[randomBelow(6)];
}

CString randomLengthUnit()
{
    const int units = unitsPreference();
    if (units == 0)
        return kLengthUnits[randomBelow(7)];
    if (units == 1)
        return kLengthUnits[randomBelow(3)];
    return kLengthUnits[3 + randomBelow(4)];
}

CString randomMassUnit()
{
    const int units = unitsPreference();
    if (units == 0)
        return kMassUnits[randomBelow(4)];
    if (units == 1)
        return kMetricMass[randomBelow(2)];
    return kImperialMass[randomBelow(2)];
}

CString randomVolumeUnit()
{
    const int units = unitsPreference();
    if (units == 0)
        return kVolumeUnits[randomBelow(5)];
    if (units == 1)
        return kVolumeUnits[randomBelow(2)];
    return kVolumeUnits[2 + randomBelow(3)];
}

int randomUnitSystem()
{
    const int units = unitsPreference();
    if (units == 1)
        return 1;
    if (units != 0)
        return 2;
    return randomBelow(100) < 50 ? 1 : 2;
}

bool isImperialUnits()
{
    return unitsPreference() == 2;
}

void randomVertexLabels(char* sideLabels, char* vertexLabels)
{
    const int index = randomBelow(6);
    std::memcpy(sideLabels, kSideLabels[index], 4);
    std::memcpy(vertexLabels, kVertexLabels[index], 4);
    shuffleThreeLabels(sideLabels, vertexLabels);
}

CString randomLetterRun(int count, const CString& avoid)
{
    if (count > 25 || count < 0)
        return CString();
    CString avoided = avoid;
    avoided.makeUpper();
    // Every start is tried once first: when none gives an acceptable run (15
    // or more letters always pass "O", or the avoided text leaves no room),
    // drawing again could never end.
    const int starts = 27 - count;
    bool possible = false;
    for (int start = 0; start < starts && !possible; ++start)
        possible = acceptableRun(letterRun(start, count), avoided);
    if (!possible)
        return CString();
    CString run;
    do {
        run = letterRun(randomBelow(starts), count);
    } while (!acceptableRun(run, avoided));
    if (randomBelow(100) < 30) {
        CString reversed;
        for (int i = run.getLength() - 1; i >= 0; --i)
            reversed += run.getAt(i);
        run = reversed;
    }
    return run;
}

void randomScaledPythagoreanTriple(int& a, int& b, int& c, int limit)
{
    const int l = std::max(limit, 5);
    int k = 1;
    if (randomBelow(100) < 50 && l / 5 != 1)
        k = 1 + randomBelow(l / 5);
    int m = l / k;
    a = 3;
    b = 4;
    c = 5;
    pythagoreanTriple(&a, &b, &c, m);
    m = m / c;
    if (m > 1)
        k *= 1 + randomBelow(m);
    a *= k;
    b *= k;
    c *= k;
}

void randomRightTriangleSides(MExpression& a, MExpression& b, MExpression& c, int limit, int triplePercent)
{
    if (randomBelow(100) < triplePercent) {
        int p = 0;
        int q = 0;
        int r = 0;
        randomScaledPythagoreanTriple(p, q, r, limit);
        a = MExpression(p);
        b = MExpression(q);
        c = MExpression(r);
        return;
    }
    const double s = std::sqrt(double(std::max(limit, 1)));
    const int g = randomBelow(100);
    if (g < 50) {
        const int h = limit <= 2 ? 2 : 2 + randomBelow(limit - 1);
        const int m = h == 2 ? 1 : 1 + randomBelow(h - 1);
        a = MExpression(m);
        c = MExpression(h);
        b = squareRootOf(h * h - m * m);
    } else if (g < 80) {
        const int r = std::max(int(std::ceil(s)), 2);
        const int p = 1 + randomBelow(r);
        const int q = 1 + randomBelow(r);
        a = MExpression(p);
        b = MExpression(q);
        c = squareRootOf(p * p + q * q);
    } else {
        // This branch needs a limit of 2 at least (u = 1 must satisfy u^2 <
        // limit); a smaller limit is read as 2 rather than drawing forever.
        const int bound = std::max(limit, 2);
        const int r = std::max(int(std::ceil(std::sqrt(double(bound)))) - 1, 1);
        int u = 1;
        do {
            u = r == 1 ? 1 : 1 + randomBelow(r);
        } while (u * u >= bound);
        const int w = u * u + 1 < bound ? u * u + 1 + randomBelow(bound - u * u) : u * u + 1;
        a = MExpression(u);
        c = squareRootOf(w);
        b = squareRootOf(w - u * u);
    }
    apply(a, MExpression::opSimplify);
    apply(b, MExpression::opSimplify);
    apply(c, MExpression::opSimplify);
    if (randomBelow(100) < 50)
        std::swap(a, b);
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLatinLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The plural unit abbreviations and their singular forms.
const char* const kPluralUnits[][2] = {{"lbs.", "lb."}};

// The units a number keeps beside it: the abbreviations of the vocabulary
// and the words of the answers of times and distances.
const char* const kUnitWords[] = {"L",      "ml",      "gal.",  "fl.",    "qt.",     "kg",      "g",
                                  "mg",     "oz.",     "lb.",   "lbs.",   "mph",     "km/h",    "km",
                                  "mi.",    "m",       "ft",    "miles",  "mile",    "hour",    "hours",
                                  "minute", "minutes", "day",   "days",   "second",  "seconds", "week",
                                  "weeks",  "year",    "years", "liters", "gallons", "pounds",  "ounces"};

// The word at from, without a closing comma, colon, semicolon or question
// mark, is a unit.
bool unitStartsAt(const std::string& text, size_t from)
{
    size_t end = text.find(' ', from);
    if (end == std::string::npos)
        end = text.size();
    std::string word = text.substr(from, end - from);
    while (!word.empty() && std::strchr(",;:?", word.back()))
        word.pop_back();
    return std::any_of(std::begin(kUnitWords), std::end(kUnitWords),
                       [&word](const char* unit) { return word == unit; });
}

} // namespace

CString wordProblemTypography(const CString& text)
{
    std::string in(text.constData(), static_cast<size_t>(text.getLength()));
    for (const auto& unit : kPluralUnits) {
        for (const char* lead : {"per ", "/"}) {
            const std::string plural = std::string(lead) + unit[0];
            const std::string singular = std::string(lead) + unit[1];
            for (size_t at = in.find(plural); at != std::string::npos;
                 at = in.find(plural, at + singular.size()))
                in.replace(at, plural.size(), singular);
        }
    }
    std::string out;
    out.reserve(in.size() + 16);
    int depth = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if (depth > 0) {
            out += c;
            continue;
        }
        // An abbreviation's stop ends the sentence too; an ellipsis stays.
        const bool doubleStop = c == '.' && !out.empty() && out.back() == '.' &&
                                (out.size() < 2 || out[out.size() - 2] != '.') &&
                                (i + 1 >= in.size() || in[i + 1] != '.');
        if (doubleStop)
            continue;
        const bool afterNumber = c == ' ' && !out.empty() && isDigit(out.back()) && i + 1 < in.size() &&
                                 isLatinLetter(in[i + 1]) && unitStartsAt(in, i + 1);
        if (afterNumber)
            out += "\xC2\xA0";
        else
            out += c;
    }
    return CString(out.c_str());
}
