#pragma once

// What the polynomial arithmetic topics draw and show the same way: the
// variables of their terms and the range label of the "Size of numbers"
// slider.

#include <vector>

#include <QString>

class MClassicOptions;
class MExpression;

// With two variables a random pair; with one a random letter and the number
// 1 in place of the second, so that c1·v1 + c2·v2 is a binomial c1·x + c2.
void drawPolynomialVariables(bool twoVariables, MExpression& v1, MExpression& v2);

// "±B" for the bound B of the slider position.
QString numberSizeRangeText(int position);

// A degree from lowest to highest whose check box (first option for the
// lowest degree, one option a degree) is set; the lowest when none is, as the
// dialogs' rule turns the lowest box on.
int drawAllowedDegree(const std::vector<qint32>& values, int first, int lowest, int highest);

// The letter a common factor may bring in, other than x and y; false when the
// pool gave none within the bound.
bool drawOtherLetter(const MExpression& x, const MExpression& y, int bound, MExpression& g);
// The variable part of a common factor, at least one letter: g when allowed
// and drawn, else x when y is the number 1 or by even chance, else y; more
// letters follow with a chance of 20 percent each. Multiplied into f.
void multiplyByVariableFactors(MExpression& f, const MExpression& x, const MExpression& y,
                               const MExpression& g, bool newVariable, int bound);

// The factoring dialogs' rule of the common factor: with none, its variable
// and new-letter boxes are cleared and disabled; the new-letter box also
// needs a variable factor.
void applyCommonFactorRules(MClassicOptions& dialog, int commonFactor, int canBeVariable, int newVariable);
