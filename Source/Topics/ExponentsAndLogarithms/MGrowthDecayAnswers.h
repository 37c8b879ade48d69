#pragma once

// What the discrete and the continuous growth and decay word problems share:
// the answer lines (the exact expression, " ≈ " and the rounded value with its
// unit, or the rounded value alone, as the set's answers option says), the
// coordinate plane of a story (blank with the plot as the answer overlay, or
// with the plot drawn), the prompt made from the directions, and the filling
// of the wrong choices from candidate values that must differ from the
// answer, from each other and from 0 and 1.

#include <functional>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"

class MExpQuestion;
class MGenerator;
class MMathList;
class MSolutionSet;

// The sentence both topics append to their directions while the student gets
// a blank plane.
extern const char* const kGrowthDecayGraphSentence;

// The number of decimals a scale gives: (int)log10(scale).
int decimalsOfScale(int scale);
// The value of a constant expression; false when it has none or it is not
// finite.
bool growthDecayValue(const MExpression& e, double& out);

// Answers option 1: [expression, " ≈ ", text]; option 0: [text]. The option is
// the generator's second option int.
MMathList& growthDecayAnswerLine(const MGenerator& generator, MMathList& list, MExpression expression,
                                 const CString& text);
// The value with log10(scale) decimals, digits grouped: "$" before it for
// dollars, else a blank and the unit after it.
MMathList& growthDecayAmountAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                   int scale, const CString& unit);
// "7th floor".
MMathList& growthDecayOrdinalAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                    const CString& unit);
// "4.7% per month", with log10(rateScale) decimals.
MMathList& growthDecayRateAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                 int rateScale, const CString& unit);
// The base year plus the expression, written as the whole year.
MMathList& growthDecayYearAnswer(const MGenerator& generator, MMathList& list, MExpression expression,
                                 int baseYear);

// The directions with every trailing "." and blank removed, then ": ".
CString growthDecayPrompt(const CString& directions);

// The plot of a story: f of x over the window xMin..xMax by 0..yMax, as a
// curve, as the points at x = 0, 1, ..., lastPoint, or both.
struct MGrowthDecayPlot
{
    MExpression f;
    int xMin = 0;
    int xMax = 0;
    int yMax = 0;
    CString xAxisName;
    CString yAxisName;
    bool provideGraph = false;
    bool curve = true;
    // -1 for no points.
    int lastPoint = -1;
};

// Provided graph: the plane with the plot in dark blue is the work shape.
// Otherwise the blank plane is the work shape and a plane without axes holding
// the red plot is the answer shape. The work shape is always shown, the answer
// shape with it when answers are revealed.
void attachGrowthDecayPlanes(MExpQuestion& question, const MGrowthDecayPlot& plot);

// The rate of a changed copy: divided by 2 to 4, or else multiplied by 2 to 4
// (below 10 %), 2 to 3 (below 20 %) or 2 (below 30 %), and kept from 30 % on.
MExpression changedGrowthRate(const MExpression& rate);
// The expression with the operation applied, then replaced by its value
// rounded to a multiple of 1/scale.
MExpression approximatedGrowthValue(MExpression e, int operation, int scale);
// A wrong value near the answer: 0.50 to 1.50 times it, rounded to the scale.
MExpression nearbyGrowthValue(const MExpression& answer, int scale);

// One wrong candidate: its value and its line; false when none could be made.
using MGrowthDecayCandidate = std::function<bool(MExpression& value, MMathList& line)>;

// Fills choices 1 to 4 from candidates: a value equal to 0 or 1, one that the
// used set holds, or one without a finite value is refused and made again;
// an accepted value joins the set and its line replaces the choice. False
// when maxAttempts candidates in all or a stop request came first.
bool fillGrowthDecayChoices(MExpQuestion& question, MSolutionSet& used,
                            const MGrowthDecayCandidate& candidate, int maxAttempts,
                            const MGenerator& generator);
