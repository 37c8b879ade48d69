#include "Common/Toolkit/MAngleNotation.h"

#include <cmath>
#include <limits>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Geometry/MLabel.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/Expression/MVariableSymbols.h"

namespace {

constexpr double kPi = 3.141592653589793;
const char* const kDegreeSign = "\xC2\xB0";

// Within ulps units in the last place of the nearest integer.
bool closeToWhole(double x, double ulps)
{
    const double r = roundToInt(x);
    const double difference = std::fabs(x - r);
    return difference < std::max(1e-13, ulps * std::ldexp(1.0, -52) * std::fabs(x + r)) ||
           difference < std::numeric_limits<double>::min();
}

MMathList valueWithSign(const MExpression& value, bool degreeSign)
{
    MMathList list{MMathObject(value)};
    if (degreeSign)
        list.append(MMathObject(kDegreeSign));
    return list;
}

MExpression decimal(double x)
{
    return MExpression(MNumber(x, false));
}

} // namespace

CString symbolFamily()
{
    return unicodeSymbols() ? CString("Times New Roman") : CString("Symbol");
}

CString integerDegreeText(int n, bool degreeSign)
{
    CString text = formatText("%i", n);
    if (degreeSign)
        text += kDegreeSign;
    return text;
}

CString degreeText(double x, bool degreeSign)
{
    CString text = formatText("%g", x);
    if (degreeSign)
        text += kDegreeSign;
    return text;
}

MMathList angleValueList(int n, bool degreeSign, int pointSize)
{
    MMathList list = valueWithSign(MExpression(n), degreeSign);
    list.setFontSize(-20 * pointSize);
    return list;
}

MMathList angleValueListInt(int n, bool degreeSign)
{
    return angleValueList(n, degreeSign, 12);
}

MMathList angleValueList(double x, bool degreeSign, int pointSize)
{
    if (closeToWhole(x, 4000))
        return angleValueList(roundToInt(x), degreeSign, pointSize);
    MMathList list = valueWithSign(decimal(x), degreeSign);
    list.setFontSize(-20 * pointSize);
    return list;
}

MMathList angleExpressionList(const MExpression& e, bool degreeSign)
{
    return valueWithSign(e, degreeSign);
}

MMathList angleListFromInt(int value, bool valueInDegrees, bool showDegrees)
{
    if (valueInDegrees)
        return showDegrees ? angleValueList(value, true, 12)
                           : MMathList(MMathObject(radiansExpressionFromDegrees(value)));
    return showDegrees ? angleValueList(value * 180.0 / kPi, true, 12)
                       : MMathList(MMathObject(MExpression(value)));
}

MMathList angleListFromDouble(double value, bool valueInDegrees, bool showDegrees)
{
    if (valueInDegrees)
        return showDegrees ? angleValueList(value, true, 12)
                           : MMathList(MMathObject(radiansExpressionFromDegrees(value)));
    return showDegrees ? angleValueList(value * 180.0 / kPi, true, 12)
                       : MMathList(MMathObject(decimal(value)));
}

MExpression degreeTerm(const MNumber& value)
{
    const MTerm degree(symbolCodeFromName("DEGREES"), 1, 1);
    return MExpression(MTerm(value, degree.variables.at(0)));
}

MExpression angleArgumentFromDouble(double degrees, bool showDegrees)
{
    if (!showDegrees)
        return radiansExpressionFromDegrees(degrees);
    return degreeTerm(closeToWhole(degrees, 4000) ? MNumber(roundToInt(degrees), false)
                                                  : MNumber(degrees, false));
}

MMathList valueOrApproximation(const MExpression& e, int scale, bool percent)
{
    if (!percent && isIntegerConstant(e))
        return MMathList(MMathObject(e));
    double d = 0.0;
    if (!evaluate(e, &d, 0, 0.0))
        return MMathList(MMathObject("Expression not numeric"));
    if (percent)
        d *= 100.0;
    const double a = roundToScale(d, scale);
    const double difference = std::fabs(d - a);
    const bool exact = difference < std::max(1e-13, 4.0 * std::ldexp(1.0, -52) * std::fabs(a + d)) ||
                       difference < std::numeric_limits<double>::min();
    MMathList list;
    if (exact)
        list.append(MMathObject(MEquation(e, decimal(d))));
    else
        list.append(MMathObject(
            MApproximation(e, MExpression(MNumber::withPlaces(a, MNumber::placesOfScale(scale))))));
    if (percent)
        list.append(MMathObject("%"));
    return list;
}

namespace {

MMathList itemEqualsText(const MMathObject& item, const CString& valueText, const CString& unit)
{
    MMathList list(item);
    list.append(MMathObject(MFancyText(" = ", 0, 12, symbolFamily(), 0)));
    list.append(MMathObject(unit.isEmpty() ? valueText : valueText + " " + unit));
    return list;
}

MMathObject italicLetter(char letter)
{
    return MMathObject(MFancyText(CString(letter), 2, 12, "Times New Roman", 0));
}

} // namespace

MMathList itemEqualsValue(const MMathObject& item, double value, const CString& unit)
{
    return itemEqualsText(item, formatText("%g", value), unit);
}

MMathList labelEqualsValue(char letter, double value, const CString& unit)
{
    return itemEqualsValue(italicLetter(letter), value, unit);
}

MMathList labelEqualsText(char letter, const CString& valueText, const CString& unit)
{
    return itemEqualsText(italicLetter(letter), valueText, unit);
}

CString moneyText(double amount)
{
    if (roundToScale(amount, 1) == amount)
        return formatText("%s%g", "$", amount);
    return formatText("%s%.2f", "$", amount);
}

MExpression complexNumberExpression(int re, int im, int operation)
{
    MExpression sum(MExpression::kindSum, new MExpression(re), new MExpression(MTerm(MNumber(im, true))));
    apply(sum, operation);
    return sum;
}

MExpression sumWithInteger(int re, int im, int operation)
{
    return complexNumberExpression(re, im, operation);
}

MExpression complexFromInts(int re, int im, int operation)
{
    return complexNumberExpression(re, im, operation);
}

namespace {

void fillLabel(MLabel& label, const MMathList& text)
{
    label.setText(text);
    label.setAnchor(MPoint(0, 0));
    label.setAlignment(0x44);
    label.setName(CString());
}

} // namespace

void numberLabel(MLabel& label, double value, const CString& unit, int pointSize, int colour)
{
    valueLabel(label, decimal(value), unit, pointSize, colour);
}

void valueLabel(MLabel& label, const MExpression& e, const CString& unit, int pointSize, int colour)
{
    MMathList list{MMathObject(e)};
    if (!unit.isEmpty()) {
        const bool needsBlank = unit != CString(kDegreeSign) && unit.getAt(0) != ' ';
        list.append(MMathObject(needsBlank ? CString(" ") + unit : unit));
    }
    list.setFontSize(-20 * pointSize);
    list.setColor(colour);
    fillLabel(label, list);
}

void labelFromText(MLabel& label, const CString& text, int pointSize, const CString& family)
{
    fillLabel(label, MMathList(MMathObject(MFancyText(text, 0, pointSize, family, 0))));
}
