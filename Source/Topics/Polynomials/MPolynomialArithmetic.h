#pragma once

// What the polynomial arithmetic topics draw and show the same way: the
// variables of their terms and the range label of the "Size of numbers"
// slider.

#include <QString>

class MExpression;

// With two variables a random pair; with one a random letter and the number
// 1 in place of the second, so that c1·v1 + c2·v2 is a binomial c1·x + c2.
void drawPolynomialVariables(bool twoVariables, MExpression& v1, MExpression& v2);

// "±B" for the bound B of the slider position.
QString numberSizeRangeText(int position);
