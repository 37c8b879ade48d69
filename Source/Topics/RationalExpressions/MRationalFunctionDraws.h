#pragma once

// Random rational functions in x whose graphs fit the -8..8 window of the
// graphing topic, and the lines that state their properties (discontinuities,
// asymptotes, holes, x-intercepts, domain, range). The topic fills in what it
// asks for before each question; the draws read nothing else.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MSolutionSet.h"

// The topic's options as the draws read them.
struct MRationalAsks
{
    // 0: a / (x - h) + k; 1: general rational functions.
    int functionType = 1;
    bool graph = true;
    bool discontinuities = false;
    bool verticalAsymptotes = false;
    bool holes = false;
    bool horizontalAsymptote = false;
    bool xIntercepts = false;
    bool domain = false;
    bool range = false;
    // Answer lines of the asked properties: 1 each, 2 for domain and range.
    int propertyLineCount = 0;

    int countPropertyLines() const;
};

class MRationalFunctionDraws
{
public:
    // The roots of a general function: holes (roots of both parts), the roots
    // of the denominator alone (vertical asymptotes) and of the numerator
    // alone. With testFlag set the function must also stay small at
    // testPoint, a point between vertical asymptotes.
    struct Roots
    {
        MSolutionSet holes;
        MSolutionSet denominatorOnly;
        MSolutionSet numeratorOnly;
        double testPoint = 0.0;
        bool testFlag = false;
    };

    // Whole draws before a function, or a set of roots, is given up; far more
    // than any draw needs in practice.
    static constexpr int maxDraws = 20000;

    MRationalAsks asks;

    // A random function; relaxed uses the general form even for
    // a / (x - h) + k. Invalid when no draw met the conditions within
    // maxDraws.
    MExpression buildRationalFunction(bool relaxed) const;
    // One vertical list item, a line per asked property.
    MMathList buildPropertiesText(const MExpression& f) const;

    // Fills the three root sets; false when a redraw found no fitting root
    // within its bound.
    bool chooseRoots(Roots& roots, int holeCount, int denominatorCount, int numeratorCount) const;
    // An integer of [-4, 4], 0 included, as an expression and as a double.
    static MExpression randomRoot(double& value);

private:
    MExpression simpleFunction() const;
    // False when the roots could not be chosen; f stays as it was.
    bool generalFunction(bool asymptoteClass, bool lowerNumerator, MExpression& f, Roots& roots) const;
    static bool accepted(const MExpression& f, const Roots& roots);
};
