#include "Topics/Polynomials/MPolynomialArithmetic.h"

#include <QAbstractButton>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/MClassicTopic.h"

void drawPolynomialVariables(bool twoVariables, MExpression& v1, MExpression& v2)
{
    if (twoVariables) {
        randomVariablePair(v1, v2);
    } else {
        v1 = randomVariable(nullptr);
        v2 = MExpression(1);
    }
}

QString numberSizeRangeText(int position)
{
    return QString::fromUtf8("\xC2\xB1%1").arg(MDistributivePropGenerator::boundOfPosition(position));
}

int drawAllowedDegree(const std::vector<qint32>& values, int first, int lowest, int highest)
{
    if (!anyOptionSet(values, first, first + highest - lowest))
        return lowest;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int n = randomInt(lowest, highest);
        if (optionValueAt(values, first + n - lowest) != 0)
            return n;
    }
    return lowest;
}

bool drawOtherLetter(const MExpression& x, const MExpression& y, int bound, MExpression& g)
{
    for (int attempt = 0; attempt < bound; ++attempt) {
        g = randomVariableUniform();
        if (g != x && g != y)
            return true;
    }
    return false;
}

void multiplyByVariableFactors(MExpression& f, const MExpression& x, const MExpression& y,
                               const MExpression& g, bool newVariable, int bound)
{
    const MExpression one(1);
    int n = 0;
    do {
        if (newVariable && chance(50))
            f = f * g;
        else
            f = f * (y == one || chance(50) ? x : y);
    } while (++n < bound && chance(20));
}

void applyCommonFactorRules(MClassicOptions& dialog, int commonFactor, int canBeVariable, int newVariable)
{
    const bool any = dialog.value(commonFactor) != 0;
    if (!any)
        dialog.setValue(newVariable, 0);
    allowOptionCheckBox(dialog.findChild<QAbstractButton*>("IDC_CFVARIABLE"), dialog.values, canBeVariable,
                        any);
    allowOptionCheckBox(dialog.findChild<QAbstractButton*>("IDC_CFNEWVAR"), dialog.values, newVariable,
                        dialog.value(canBeVariable) != 0);
}
