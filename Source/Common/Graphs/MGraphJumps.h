#pragma once

class MCompiledFunction;
class MExpression;

// Whether the expression jumps by a finite amount between the two values of
// its variable (lower first): either both ends are defined and the values
// stay apart however closely the gap is narrowed, or one end is undefined
// while the expression is defined just beside it on both sides with values
// that differ, without rising steeply there (a pole is not a jump). Returns
// nonzero for a jump; the codes tell what mark each end gets: 0 an open
// circle, 1 a closed dot, 2 none.
int graphJumpBetween(const MExpression& f, char letter, double lower, double upper, int* codeLower,
                     int* codeUpper);
// The same for a function already prepared for evaluation, with its letter.
int graphJumpBetween(const MCompiledFunction& f, double lower, double upper, int* codeLower, int* codeUpper);
// The same again, given what evaluating f at the two ends gave (whether it is
// defined there, and its value), as a sampler that has evaluated them knows.
struct MGraphSample
{
    double at;
    bool defined;
    double value;
};
int graphJumpBetween(const MCompiledFunction& f, const MGraphSample& lower, const MGraphSample& upper,
                     int* codeLower, int* codeUpper);
// Whether graphJumpBetween finds no jump between any two values in [low, high]:
// true when the function's value and slope are bounded there so tightly that
// no change over the narrowest gap its search reaches amounts to a jump.
bool graphJumpFreeOn(const MCompiledFunction& f, double low, double high);
