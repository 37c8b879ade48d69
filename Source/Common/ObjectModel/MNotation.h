#pragma once

// The notation a drawing or a text export shows: how the greatest integer,
// permutations and combinations and vector variables are written, and the
// factor on every pen width of figures and graphs. The program builds one
// from the user's preferences (MPreferences::notation) and hands it to the
// layouts and text writers it runs through a scope: the layouts, the math-text
// writers and their size caches read the notation of the scope open on their
// thread, so that two worksheets with different notations can be laid out and
// written side by side, each inside its own scope.

#include <cstdint>

struct MNotation
{
    // 1 single bracket, 2 hollow (double) bracket, 3 floor; 0 draws as floor.
    int32_t greatIntStyle = 3;
    // 0 with subscripts, 1 function notation P(n, r).
    int32_t combinatoricsStyle = 0;
    // 0 bold letter, 1 arrow above the letter.
    int32_t vectorStyle = 0;
    // Factor on every pen width; a factor that is not a positive number draws as 1.
    double lineThickness = 1.0;

    bool operator==(const MNotation& other) const;
    bool operator!=(const MNotation& other) const { return !(*this == other); }
};

// The notation of the layouts and texts this thread makes inside the scope; a
// scope opened inside another holds until it ends, then the outer one holds
// again. Outside every scope the thread uses the default MNotation.
class MNotationScope
{
public:
    explicit MNotationScope(const MNotation& notation);
    ~MNotationScope();
    MNotationScope(const MNotationScope&) = delete;
    MNotationScope& operator=(const MNotationScope&) = delete;

private:
    const MNotation* m_previous;
    MNotation m_notation;
};

// The notation of the innermost scope open on this thread.
const MNotation& currentNotation();

// A small code of the parts of the notation that change the size of a layout
// (everything but the line thickness): part of the mark of every kept extent,
// so that an extent laid out in one notation never serves another.
int notationLayoutCode(const MNotation& notation);
