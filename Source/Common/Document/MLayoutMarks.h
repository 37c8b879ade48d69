#pragma once

// MLayoutMarks: what the last measurement of a worksheet's length kept, so
// that the next one after a change declared to start at a given set
// (MDocument::setModifiedFrom) lays out only from where that change can
// reach: the page cursor before each set of the questions and before each
// set's answer-key entries, and what else the layout of a set reads (the
// previous set's directions, the paper, margins, layout and font choices).

#include <vector>

#include <QFont>

#include "Common/Document/MPageLayout.h"
#include "Common/ObjectModel/CString.h"

class MGenerator;

struct MLayoutMarks
{
    struct Mark
    {
        const MGenerator* set = nullptr;
        MPageLayout cursor;
        CString previous;
    };

    // What every set's layout reads besides the sets themselves.
    struct Setting
    {
        CSize paper;
        CRect margins;
        int tightLayout = 0;
        int numColumns = 0;
        int startNum = 0;
        int answersRevealed = 0;
        // layoutCacheMark(): the symbols and the notation laid out in.
        int symbolsAndNotation = 0;
        QFont font;
        MPageLayout afterHeading;
        bool operator==(const Setting& other) const;
    };

    // Before each set, in order: the questions; the answers, their cursor's
    // page counted from the answer key's first page.
    std::vector<Mark> questions;
    std::vector<Mark> answers;
    // The change signal while whose handling each list was made (-1: none);
    // within that handling the worksheet stays as they describe it.
    int questionsSignal = -1;
    int answersSignal = -1;
    int answersOddOnly = -1;
    MPageLayout answersStart;
    Setting setting;
    bool valid = false;
};

bool operator==(const MPageLayout& a, const MPageLayout& b);
