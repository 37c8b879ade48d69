#pragma once

// Builders of the two sides A and B of a linear relation in one variable x, for
// the multi-step equation and inequality topics: one builder for each level of
// distributing, each with the variable on one side (A holds it, B is a number)
// or on both, and each able to build identities and relations without a
// solution. They read no options: the caller passes x, the size bound b, the
// number kind k and the two flags, and receives A, B and the signature ints it
// zeroed before the call. Each returns false only when its bounded search gave
// up; the caller then draws the whole question again or gives it up.

#include <map>

#include "Common/Expression/MExpression.h"

struct MSideRequest
{
    MExpression variable;
    int bound = 3;
    int kind = 3;
    bool variableOnBothSides = false;
    bool specialCases = false;
    // With decimals, the most decimal places the solution of sides drawn
    // apart (level 2, variable on both sides) may have.
    int places = 3;
};

bool buildEquationSidesNoDistribution(const MSideRequest& request, MExpression& a, MExpression& b,
                                      int signature[6]);
bool buildEquationSidesDistributeOnce(const MSideRequest& request, MExpression& a, MExpression& b,
                                      int signature[6]);
bool buildEquationSidesDistributeTwice(const MSideRequest& request, MExpression& a, MExpression& b,
                                       int signature[6]);
// By complexity 0, 1 or 2 (anything else builds as 2).
bool buildEquationSides(int complexity, const MSideRequest& request, MExpression& a, MExpression& b,
                        int signature[6]);
// The special cases of level 2: an identity or a relation without a solution,
// confirmed by solving A = B.
bool buildSpecialEquationSides(const MSideRequest& request, MExpression& a, MExpression& b, int signature[6]);

// Draws a side whose value at v is that of the other side (so x = v solves
// other = side); the remainder beyond its variable part stays within
// limitFactor times the bound. report gets the drawn numbers (three ints).
bool buildMatchingSide(MExpression& side, const MSideRequest& request, const MExpression& v,
                       const MExpression& other, int report[3], int limitFactor,
                       bool numberTimesVariableOnly);

// The slope of a linear side: its derivative in the letter, simplified.
MExpression slopeOf(const MExpression& side, char letter);
// Adds minus the slope times the variable to the side as a further term (none
// for a slope 0), so that the side's variable terms cancel, and applies the
// operation: opNormalise keeps like terms apart, opCleanUp combines those that
// stand side by side.
void cancelSlope(MExpression& side, const MExpression& slope, const MExpression& variable, int operation);

// Files a copy of the side under its slope times 1000, rounded (the first side
// of a slope stays); the slope is read in doubles from the side's values, so
// that nothing is simplified for the many sides that never match. False when
// the side cannot be read as linear.
bool recordSideBySlope(std::map<int, MExpression>& table, const MExpression& side, char letter, int& key);

// The side as the student reads it, for deciding its relation: every decimal
// becomes the fraction its text shows (179.51 as 17951/100), so sides worked
// out from each other in doubles are compared exactly. 8.0999999999996 is
// shown as 8.1, and -76.9(r - 3.5) - 89.64 comes to 179.51 only up to the
// last bits: solved in doubles such relations lose their identity or gain
// one. False when a decimal has no such fraction within the int range.
bool readAsShown(const MExpression& side, MExpression& out);
