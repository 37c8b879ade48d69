#pragma once

// The user's preferences, read directly by every subsystem and kept in the
// settings group "Defaults". For now it holds the two notation choices that
// the expression writers and layout read.

#include <QtGlobal>

class MPreferences
{
public:
    MPreferences();

    void setDefaults();
    // Reads the stored values; a missing key keeps the default.
    void load();
    void save() const;

    // Greatest-integer notation: 1 stretched square brackets, 2 doubled
    // (hollow) square brackets, 3 (and any other value) floor brackets.
    qint32 greatIntStyle = 0;
    // Permutations and combinations: 0 with subscripts, 1 function notation P(n, r).
    qint32 combinatoricsStyle = 0;
    // Vector variables ("VectorStyle"): 0 bold letter, 1 arrow above the letter.
    qint32 vectorStyle = 0;
    // Factor applied to every pen width of figures and graphs ("LineThickness", stored × 100).
    double lineThickness = 1.0;
};
