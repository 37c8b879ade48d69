// The sides of a multi-step relation read as the student reads them, for
// deciding an identity or no solution exactly.

#include "Common/Expression/MNumber.h"
#include "Topics/AlgebraBasics/MMultiStepEquationBuilders.h"

namespace {

// The fraction a decimal's text shows (its text leaves out the factor i);
// false for a text with an exponent or with more digits than an int holds.
bool shownFraction(const MNumber& decimal, MNumber& out)
{
    const CString shown = decimal.toText();
    const char* text = shown.constData();
    qint64 numerator = 0;
    qint64 denominator = 1;
    bool negative = false;
    bool point = false;
    for (int i = 0; i < shown.getLength(); ++i) {
        const char c = text[i];
        if (c == '-' && i == 0) {
            negative = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            numerator = numerator * 10 + (c - '0');
            if (point)
                denominator *= 10;
            if (numerator > 0x7FFFFFFF || denominator > 0x7FFFFFFF)
                return false;
        } else {
            return false;
        }
    }
    out = MNumber(static_cast<int>(negative ? -numerator : numerator), static_cast<int>(denominator), false,
                  decimal.isImaginary());
    out.normaliseAndReduce();
    return out.kind() != MNumber::Invalid;
}

bool readLeavesAsShown(MExpression& e)
{
    if (e.isTermLeaf()) {
        const MNumber c = e.term.coefficient();
        if (c.kind() != MNumber::Decimal)
            return true;
        MNumber exact;
        if (!shownFraction(c, exact))
            return false;
        e.term.setCoefficient(exact);
        e.term.normalise();
        return true;
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (!readLeavesAsShown(*e.child(i)))
            return false;
    }
    e.invalidateLayout();
    return true;
}

} // namespace

bool readAsShown(const MExpression& side, MExpression& out)
{
    out = side;
    return readLeavesAsShown(out);
}
