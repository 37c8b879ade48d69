#pragma once

// The catalogue's two tables, kept apart from the code that makes rows of them.

struct MTopicTableRow
{
    const char* groupText; // a chapter or index heading; null for a sub row
    const char* subText;   // a topic or sub-entry; null for a group row
    const char* className; // the generator the row opens; null for none
};

extern const MTopicTableRow kChapterTable[];
extern const MTopicTableRow kIndexTable[];
