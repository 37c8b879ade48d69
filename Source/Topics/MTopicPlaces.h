#pragma once

// Where the topic list offers each topic class: a row under a chapter of the
// suggested order, the row of an index heading, or a sub-entry under an index
// heading. A class's places are written on its line of TopicClassList.inc with
// the makers in the namespace topicPlace; the texts are untranslated (the list
// translates them in the "MainWindow" context).

#include <vector>

// The chapters of the suggested order, in that order.
enum class MChapter : int {
    beginningAlgebra,
    equationsInequalities,
    relationsFunctions,
    linearRelations,
    systems,
    matrices,
    complexNumbers,
    quadratics,
    polynomials,
    generalFunctions,
    radicals,
    conics,
    rationalExpressions,
    exponentsLogs,
    sequencesSeries,
    trigonometry,
    probabilityStatistics,
};
constexpr int kChapterCount = 17;

struct MTopicPlace
{
    enum Kind : int { chapterRow, indexHeadingRow, indexSubEntry };
    Kind kind;
    MChapter chapter;    // chapterRow: the chapter it is listed under
    int position;        // chapterRow: rising order within the chapter
    const char* heading; // index rows: the heading
    const char* text;    // the row's own text; null for a heading row
    const char* className;
};

namespace topicPlace {

// A row under the chapter, at a position that orders the chapter's rows.
constexpr MTopicPlace inChapter(MChapter chapter, int position, const char* title)
{
    return {MTopicPlace::chapterRow, chapter, position, nullptr, title, nullptr};
}

// The heading row itself opens the class.
constexpr MTopicPlace indexHeading(const char* heading)
{
    return {MTopicPlace::indexHeadingRow, MChapter::beginningAlgebra, 0, heading, nullptr, nullptr};
}

// A sub-entry under the heading (the list sorts headings and sub-entries).
constexpr MTopicPlace inIndex(const char* heading, const char* text)
{
    return {MTopicPlace::indexSubEntry, MChapter::beginningAlgebra, 0, heading, text, nullptr};
}

} // namespace topicPlace

// The chapter's title in the suggested order.
const char* chapterTitle(MChapter chapter);

// Every place of every topic class, with its class name, class by class in
// the order of TopicClassList.inc and each class's places as written there.
const std::vector<MTopicPlace>& topicPlaces();
