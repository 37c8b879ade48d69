#pragma once

// What the permutations and combinations topics share: the item sets of
// listing questions, every arrangement or selection of r of them, the
// listings set out in columns, the listing with arrangements missing that
// serves as a wrong choice, the wrong counts near a correct count, and the
// size slider whose range follows the kind of question.

#include <functional>

#include <QtGlobal>

#include "Common/Expression/MMathList.h"
#include "Common/Expression/MVerticalList.h"

class MExpQuestion;
class MDeferredChoicesGenerator;
class MGenerator;
class QSlider;
class QString;

// The items of a listing question, each one line of one text item, and the
// kind of the set: 1 numbers, 2 letters, 3 symbols.
struct MCountingItems
{
    MVerticalList items;
    int itemKind = 0;
};

// One of the five item sets by randomInt(1, 5).
MCountingItems pickItemSet();

// Every arrangement of r of the items (the lines of the argument), each the
// chosen items side by side, in lexicographic order of item positions.
MVerticalList permutationLines(const MVerticalList& items, int r);
// Every selection of r of the items, lexicographic by position.
MVerticalList combinationLines(const MVerticalList& items, int r);

// The arrangements of r of the first n items in n columns, and the
// selections in columns of max(n - 1, 1) lines; each column is one
// vertical-list item and four spaces stand between the columns.
MMathList listPermutationsInColumns(const MVerticalList& items, int n, int r);
MMathList listCombinationsInColumns(const MVerticalList& items, int n, int r);

// A copy of a listing in columns with arrangements missing: its last column
// (and the spacer before it) when n is 2 or chance(50) holds, otherwise one
// drawn line of every column.
MMathList listingWithLinesMissing(const MMathList& listing, int n);

// The text of the listing-size class of a listing question ("1 - 9" up to
// "30+"), or of a size bound, with thousands separators.
QString listingRangeText(int size);
QString boundRangeText(int bound);

// How a wrong count is made near the correct count v: with chance(40) an
// offset of v (rounded to a multiple of roundStep with chance roundPercent
// when v is a multiple of 10), else v divided or multiplied by a factor from
// 2 to factorBound favouring small ones.
struct MWrongCountRule
{
    int roundPercent;
    int roundStep;
    int factorBound;
    // A count of 0 or less is drawn again.
    bool positiveOnly = false;
};

// One wrong count. The product is formed in 64 bits and drawn again while it
// leaves the int32 range; a bound below 2 is taken as 2, so the divisor is
// never 0. False when no count was found within the draw bound.
bool drawWrongCount(int v, const MWrongCountRule& rule, int& out);

// Offers wrong counts at the free indexes from next up to 4, each written by
// write (null: one text item with separators); false when the set is asked to
// stop or the bound of draws is reached first.
bool fillWrongCounts(MExpQuestion& question, const MGenerator& set, int next, int v,
                     const MWrongCountRule& rule, int bound,
                     const std::function<MMathList(int)>& write = nullptr);

// The body of a listing question: the first n items separated by ", ", then
// ", taken " and r in words " at a time" (only while r < n unless always).
MMathList listingBody(const MVerticalList& items, int n, int r, bool alwaysTaken);

// The wrong choices of a counting question whose answer is set: the pool's
// candidates in order, then, for a listing, no more (the choices available
// and shown cut to those there are), otherwise wrong counts near v up to five
// choices. False when the wrong counts gave up.
bool completeCountingChoices(MExpQuestion& question, MDeferredChoicesGenerator& set, bool listing, int v,
                             const MWrongCountRule& rule, int bound);
// The working space of a counting question: 400 for multiple choice, else
// 2000 for a listing and 1300 otherwise.
int countingSpacing(int multipleChoice, bool listing);

// The size slider's range follows the kind: 0..3 for listing, 0..9 otherwise.
int sizeSliderMaximum(int complexity);
// Rescales the size to the range of the kind (the value as a share of the
// slider's current maximum), sets that range and puts the size in the slider;
// returns the rescaled size.
int rescaleSizeSlider(QSlider* slider, int complexity, int size);
// Sets the range of the kind without touching the size.
void fitSizeSlider(QSlider* slider, int complexity);
