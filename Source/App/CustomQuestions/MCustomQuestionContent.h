#pragma once

// What a custom question is made of: the texts the teacher typed (in the math
// text of the question texts: plain text with math in square brackets), the
// question type, and optional graphs for the question and for each choice. A
// graph is a coordinate plane's window and size plus the user graph elements
// drawn on it; a question's graph also has elements shown only in the answer
// key. Both know their stored form, which bounds every length and count it
// reads, and how to become the printable parts of an MExpQuestion.

#include <memory>
#include <optional>
#include <vector>

#include "Common/Graphs/MUserGraphElement.h"
#include "Common/ObjectModel/CString.h"

class CArchive;
class MExpQuestion;
class MGeometryGraph;
class MMathList;

struct MCustomGraph
{
    static constexpr qint32 schema = 1;
    // Limits of what loading accepts (the dialogs offer no more).
    static constexpr int windowLimit = 1000;
    static constexpr int smallestSize = 720;
    static constexpr int largestSize = 7200;
    static constexpr int maxElements = 40;
    static constexpr int maxCommandLength = 2000;

    qint32 xMin = -10;
    qint32 xMax = 10;
    qint32 yMin = -10;
    qint32 yMax = 10;
    // Width and height of the plane in drawing units.
    qint32 size = 2880;
    qint32 grid = 1;
    qint32 tickLabels = 1;
    MUserGraphElementList elements;
    // Drawn over the plane in the answer key only (a question's graph).
    MUserGraphElementList answerElements;

    // Record: int32 schema (1), int32 xMin, xMax, yMin, yMax, size, grid,
    // tickLabels, then the element list and the answer element list.
    void serialize(CArchive& ar);

    // The plane with its axes and grid and the elements drawn on it, each
    // element keeping its own error text; withAnswer draws the answer
    // elements too.
    std::unique_ptr<MGeometryGraph> makePlane(bool withAnswer);
    // The answer elements alone on the window without axes (laid over the
    // question's plane in the answer key); null when there are none.
    std::unique_ptr<MGeometryGraph> makeAnswerOverlay();
};

struct MCustomQuestionContent
{
    static constexpr qint32 schema = 1;
    static constexpr int maxWrongChoices = 4;
    static constexpr int maxTextLength = 8000;
    // Question texts wrap at this width (drawing units).
    static constexpr int bodyWidth = 9000;

    // 8 multiple choice, 9 free response.
    qint32 questionType = 9;
    CString questionText;
    CString answerText;
    std::vector<CString> wrongChoices;
    std::optional<MCustomGraph> questionGraph;
    // [0] the answer's graph, [i] the graph of wrong choice i.
    std::optional<MCustomGraph> choiceGraphs[maxWrongChoices + 1];

    // Record: int32 schema (1), int32 question type, CString question,
    // CString answer, int32 number of wrong choices n (0-4), n CString, int32
    // 0/1 and the graph record when 1 for the question, then the same for
    // the answer and each wrong choice. A newer schema is refused before
    // anything changes; a text, count or graph beyond the limits throws.
    void serialize(CArchive& ar);

    // A choice's list: its text, then its graph on a line of its own.
    MMathList choiceList(int index);
    // The question built from the content, showing at most shownChoices
    // choices; empty wrong choices and repeats are left out, and a question
    // without a wrong choice is free response. The question text wraps at
    // wrapWidth (drawing units), at most at bodyWidth.
    std::unique_ptr<MExpQuestion> buildQuestion(int shownChoices, int wrapWidth = bodyWidth);
    // A number for the question's signature, the same for equal contents.
    qint32 fingerprint() const;
};

// The question texts in math text: text items as they are ("[" written "\["),
// every other item in square brackets as the page shows it, lines joined by
// line feeds.
CString mathTextOf(const MMathList& list);
