#include "Topics/Polynomials/MPolynomialArithmetic.h"

#include "Common/Expression/MExpression.h"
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

void writeDialogPreset(MClassicOptions& dialog, std::initializer_list<MPresetValue> values)
{
    for (const MPresetValue& v : values)
        dialog.setValue(v.option, v.value);
}

QString numberSizeRangeText(int position)
{
    return QString::fromUtf8("\xC2\xB1%1").arg(MDistributivePropGenerator::boundOfPosition(position));
}
