#pragma once

// What the polynomial arithmetic topics draw and show the same way: the
// variables of their terms, the preset buttons' values and the range label of
// the "Size of numbers" slider.

#include <initializer_list>

#include <QString>

#include "Topics/MOptionTable.h"

class MClassicOptions;
class MExpression;

// With two variables a random pair; with one a random letter and the number
// 1 in place of the second, so that c1·v1 + c2·v2 is a binomial c1·x + c2.
void drawPolynomialVariables(bool twoVariables, MExpression& v1, MExpression& v2);

// A preset button's values written into the dialog's working copy.
void writeDialogPreset(MClassicOptions& dialog, std::initializer_list<MPresetValue> values);

// "±B" for the bound B of the slider position.
QString numberSizeRangeText(int position);
