#pragma once

// Random draws and choices shared by the topic generators: percent choices,
// weighted choices, a random index among the options that are switched on,
// shaped integers, letters and variables from letter pools, random orders of
// prepared math lists and the shuffle of an object list.
//
// Every draw comes from the calling thread's generator (randomDraw, 0 to
// 32767): a draw among m values is randomDraw() % m without rejection, so the
// small bias toward low values is part of the behaviour, and a percent test
// with p is randomDraw() % 100 < p. Functions that can decide without
// randomness return at once and consume no draw.

#include <cstdint>

class CObList;
class CString;
class MExpression;
class MMathList;

// The toolkit's invalid result and the filler value of an empty weighted slot.
constexpr int kToolkitInvalid = -99;
constexpr int kToolkitEmptySlot = -89;

// Upper bound on the "draw again until it fits" loops of the toolkit. A loop
// that meets it has been given a request that (practically) nothing satisfies
// and takes its fallback instead of hanging the generator.
constexpr int kMaxRedraws = 10000;

// randomDraw() % m, or 0 without a draw when m is 0 or less.
int randomBelow(int m);
// lo + randomBelow(hi - lo + 1) with the span formed in 64 bits; lo without a
// draw when lo >= hi.
int randomBetween(int lo, int hi);

// Percent choices; the results are indexes.
bool chanceNot(int percent);
int pickOfThree(int a, int b);
// Callers that pass the last weight too: it takes the rest and is not read.
inline int pickOfThree(int a, int b, int /*rest*/)
{
    return pickOfThree(a, b);
}
int pickOfFour(int a, int b, int c);
inline int pickOfFour(int a, int b, int c, int /*rest*/)
{
    return pickOfFour(a, b, c);
}
int pickOfFive(int a, int b, int c, int d);
inline int pickOfFive(int a, int b, int c, int d, int /*rest*/)
{
    return pickOfFive(a, b, c, d);
}

// Weighted choices: weights first, then as many values. -99 (nothing drawn)
// when a weight is negative or the weights do not add up to a positive int.
int weightedChoice(const int* weights, const int* values, int count);
int weightedChoice2(int w1, int w2, int x1, int x2);
int weightedChoice3(int w1, int w2, int w3, int x1, int x2, int x3);
int weightedChoice4(int w1, int w2, int w3, int w4, int x1, int x2, int x3, int x4);
int weightedChoice5(int w1, int w2, int w3, int w4, int w5, int x1, int x2, int x3, int x4, int x5);
int weightedChoice6(int w1, int w2, int w3, int w4, int w5, int w6, int x1, int x2, int x3, int x4, int x5,
                    int x6);
int weightedChoice7(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int x1, int x2, int x3, int x4,
                    int x5, int x6, int x7);
int weightedChoice8(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8, int x1, int x2, int x3,
                    int x4, int x5, int x6, int x7, int x8);

// A uniform index among the set (non-zero) flags: randomDraw() % count again
// until it hits a set flag. 0 without a draw when no flag is set.
int randomEnabledOf(const int* flags, int count);
int randomEnabledOf3(int f0, int f1, int f2);
int randomEnabledOf4(int f0, int f1, int f2, int f3);
int randomEnabledOf5(int f0, int f1, int f2, int f3, int f4);
int randomEnabledOf6(int f0, int f1, int f2, int f3, int f4, int f5);
int randomEnabledOf7(int f0, int f1, int f2, int f3, int f4, int f5, int f6);
int randomEnabledOf9(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8);
int randomEnabledOf13(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8, int f9, int f10,
                      int f11, int f12);

CString randomOneOfFour(const CString& t0, const CString& t1, const CString& t2, const CString& t3);

// An int in [lo, hi] whose weights fall linearly from hi - lo + 1 at lo to 1 at
// hi, drawn from a process-wide Mersenne Twister behind its own mutex (seeded
// on first use from the calling thread's generator). 0 when lo > hi, lo when
// lo == hi, both without a draw.
int randomIntFavoringSmall(int lo, int hi);
// Seeds that draw's engine, so a seeded run repeats its draws.
void seedFavoringSmall(unsigned int seed);
// An int in [lo, hi] as lo plus the sum of two uniform draws, so middle values
// are likelier. 0 when lo > hi.
int randomIntCentered(int lo, int hi, bool excludeZero);

// Letters from a pool (null or empty: the default pool "xxxxnnnabmkvrp"); a
// repeated character counts as often as it occurs. randomLetter gives 'x'
// without a draw when the variable preference prefers x and the pool holds one.
char randomLetter(const char* pool = nullptr);
char randomLetterUniform(const char* pool = nullptr);
MExpression randomVariable(const char* pool = nullptr);
MExpression randomVariableUniform(const char* pool = nullptr);
// One group of the group pool (pairs "xyxyxyxymnabuv", triples
// "xyzabcmnppqrhjkmpqxyzxyzxyz", quadruples "xyzwabcdxyzwuvwx" by default; a
// pool whose length is not a multiple of the group size is replaced by the
// default), its letters in order.
void randomVariablePair(MExpression& first, MExpression& second, const char* pool = nullptr);
void randomVariableTriple(MExpression& first, MExpression& second, MExpression& third,
                          const char* pool = nullptr);
void randomVariableQuad(MExpression& first, MExpression& second, MExpression& third, MExpression& fourth,
                        const char* pool = nullptr);

// The list's element pointers in a random order (shuffleInts); nothing is
// copied or deleted.
void shuffleObList(CObList& list);
// Rotates the first three characters of both texts by one common random
// rotation, so that labels paired by position stay paired.
void shuffleThreeLabels(char* a, char* b);
// Joins prepared math lists. layout 1 separates by line breaks, others by the
// spacer ",  "; randomOrderOfThree with layout 2 uses a spacer, then a break.
MMathList randomOrderOfTwo(const MMathList& a, const MMathList& b, int layout, bool shuffle);
MMathList randomOrderOfThree(const MMathList& a, const MMathList& b, const MMathList& c, int layout,
                             bool shuffle);
// The count lists (in random order with shuffle), with a line break after
// every perLine items when perLine > 0, spacers elsewhere.
MMathList joinMathLists(const MMathList* items, int count, int perLine, bool shuffle);
