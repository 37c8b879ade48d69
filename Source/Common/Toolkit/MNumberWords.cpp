#include "Common/Toolkit/MNumberWords.h"

#include <cinttypes>
#include <cmath>
#include <cstdlib>

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Toolkit/MRandomChoices.h"

namespace {

const char* const kOnes[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
const char* const kTeens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};
const char* const kScales[] = {"", "thousand", "million", "billion", "trillion", "zillion"};
const char* const kPlaces[] = {
    "one",      "ten",          "hundred",         "thousand", "ten thousand", "hundred thousand",
    "million",  "ten million",  "hundred million", "billion",  "ten billion",  "hundred billion",
    "trillion", "ten trillion", "hundred trillion"};
const char* const kDegreeNames[] = {"constant",      "linear",       "quadratic",    "cubic",
                                    "quartic",       "quintic",      "sixth degree", "seventh degree",
                                    "eighth degree", "ninth degree", "tenth degree", "eleventh degree",
                                    "twelfth degree"};
const char* const kTermWords[] = {"four", "five", "six", "seven", "eight", "nine"};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(const CString& text)
{
    for (int i = 0; i < text.getLength(); ++i) {
        if (!isDigit(text.getAt(i)))
            return false;
    }
    return true;
}

CString twoDigitWords(const CString& digits)
{
    const int tens = digits.getAt(0) - '0';
    const int ones = digits.getAt(1) - '0';
    if (tens == 1)
        return kTeens[ones];
    if (ones == 0)
        return kTens[tens];
    return CString(kTens[tens]) + "-" + kOnes[ones];
}

CString wholeNumberWords(const CString& digits);

CString threeDigitWords(const CString& digits)
{
    CString words = CString(kOnes[digits.getAt(0) - '0']) + " hundred";
    const CString rest = digits.right(2);
    if (rest != "00")
        words += " " + wholeNumberWords(rest);
    return words;
}

CString groupedWords(const CString& digits)
{
    CString padded = digits;
    while (padded.getLength() % 3 != 0)
        padded = "0" + padded;
    const int groups = padded.getLength() / 3;
    CString words;
    for (int g = 0; g < groups; ++g) {
        const CString group = padded.mid(padded.getLength() - 3 * (g + 1), 3);
        if (group == "000")
            continue;
        CString part = wholeNumberWords(group);
        if (g > 0)
            part += CString(" ") + (g < 6 ? kScales[g] : "TOO BIG");
        words = words.isEmpty() ? part : part + ", " + words;
    }
    return words;
}

// Words of a text of digits, commas and blanks; empty when another
// character is left.
CString wholeNumberWords(const CString& text)
{
    CString digits = text;
    digits.remove(',');
    digits.remove(' ');
    while (digits.startsWith("0"))
        digits.erase(0);
    if (!allDigits(digits))
        return CString();
    switch (digits.getLength()) {
    case 0:
        return "zero";
    case 1:
        return kOnes[digits.getAt(0) - '0'];
    case 2:
        return twoDigitWords(digits);
    case 3:
        return threeDigitWords(digits);
    default:
        return groupedWords(digits);
    }
}

CString decimalWords(const CString& text, int point)
{
    const CString fraction = text.mid(point + 1);
    if (fraction.isEmpty() || fraction.find('.') >= 0)
        return CString();
    CString whole;
    if (point > 0 && !text.startsWith("0")) {
        whole = wholeNumberWords(text.left(point));
        if (whole.isEmpty())
            return CString();
    }
    const CString decimal = wholeNumberWords(fraction);
    if (decimal.isEmpty())
        return CString();
    const CString place = placeValueName(point - text.getLength() + 1, true);
    CString result = whole.isEmpty() ? decimal + " " + place : whole + " and " + decimal + " " + place;
    if (decimal == "one" && result.endsWith("s"))
        result.chop(1);
    return result;
}

// Inserts "," every three digits leftwards of end, not before the first digit.
void insertGroupCommas(CString& text, int end)
{
    const int start = text.startsWith("-") ? 1 : 0;
    for (int position = end - 3; position > start; position -= 3)
        text.insert(position, ',');
}

} // namespace

CString numberWords(const CString& digits)
{
    const int point = digits.find('.');
    if (point >= 0)
        return decimalWords(digits, point);
    return wholeNumberWords(digits);
}

namespace {

CString digitsOrWords(const CString& digits, int percent)
{
    if (randomBelow(100) >= percent)
        return digits;
    const CString words = numberWords(digits);
    return words.isEmpty() ? digits : words;
}

} // namespace

CString numberText(int n, int percent)
{
    CString digits;
    digits.format("%i", n);
    return digitsOrWords(digits, percent);
}

CString longNumberText(int64_t n, int percent)
{
    CString digits;
    digits.format("%" PRId64, n);
    return digitsOrWords(digits, percent);
}

CString decimalNumberText(double x, int percent)
{
    CString digits;
    digits.format("%g", x);
    return digitsOrWords(digits, percent);
}

CString placeValueName(int power, bool plural)
{
    const char* suffix = plural ? "s" : "";
    if (power > 14)
        return "Error 644p";
    if (power >= 0)
        return CString(kPlaces[power]) + suffix;
    CString name = power < -14 ? CString("Error 644p") : CString(kPlaces[-power]);
    name.replace(' ', '-');
    return name + "th" + suffix;
}

CString ordinalSuffix(int n)
{
    const int64_t m = std::llabs(int64_t(n));
    if (m >= 11 && m <= 19)
        return "th";
    switch (m % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

CString ordinalText(int n)
{
    CString text;
    text.format("%d", n);
    return text + ordinalSuffix(n);
}

CString quantityText(double count, const CString& unit, bool spell)
{
    // Words are only written for counts that have a reading (not negative).
    const bool spelling = spell && count <= 10.0 && count >= 0.0;
    if (nearlyEqual(count, 1.0, 4))
        return (spelling ? CString("one ") : CString("1 ")) + unit;
    CString text;
    if (spelling && std::floor(count) == count) {
        CString digits;
        digits.format("%g", count);
        text.format("%s %ss", numberWords(digits).constData(), unit.constData());
        return text;
    }
    text.format("%g %ss", count, unit.constData());
    return text;
}

void groupDigits(CString& number)
{
    while (number.startsWith("0") && number.getLength() >= 2 && number.getAt(1) != '.')
        number.erase(0);
    const int point = number.find('.');
    insertGroupCommas(number, point >= 0 ? point : number.getLength());
}

CString groupDigitsText(const CString& number)
{
    CString text = number;
    groupDigits(text);
    return text;
}

CString integerText(int n, bool group)
{
    CString text;
    text.format("%i", n);
    if (group)
        insertGroupCommas(text, text.getLength());
    return text;
}

CString polynomialDegreeName(int degree, bool quartic, bool quintic)
{
    if (degree == 4 && !quartic)
        return "fourth degree";
    if (degree == 5 && !quintic)
        return "fifth degree";
    if (degree >= 0 && degree <= 12)
        return kDegreeNames[degree];
    CString text;
    text.format("%ith degree", degree);
    return text;
}

CString polynomialNameByTerms(int count)
{
    if (count == 1)
        return "monomial";
    if (count == 2)
        return "binomial";
    if (count == 3)
        return "trinomial";
    CString text;
    if (count >= 4 && count <= 9)
        text.format("polynomial with %s terms", kTermWords[count - 4]);
    else
        text.format("polynomial with %i terms", count);
    return text;
}

CString possessive(const CString& name)
{
    return name.endsWith("s") ? name + "'" : name + "'s";
}

void capitalizeWords(CString& text)
{
    for (int i = 0; i < text.getLength(); ++i) {
        const char c = text.getAt(i);
        const bool starts = i == 0 || text.getAt(i - 1) == ' ' || text.getAt(i - 1) == '-';
        if (starts && c >= 'a' && c <= 'z')
            text.setAt(i, char(c - 'a' + 'A'));
    }
}

void insertConjunction(CString& list, const CString& word)
{
    const int last = list.reverseFind(',');
    if (last <= 0)
        return;
    list.insert(last + 1, (" " + word).constData());
    if (list.find(',') == last)
        list.erase(last);
}

bool hasRepeatedCharacter(const CString& text)
{
    for (int i = 0; i < text.getLength(); ++i) {
        if (text.find(text.getAt(i), i + 1) >= 0)
            return true;
    }
    return false;
}
