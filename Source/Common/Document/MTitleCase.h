#pragma once

// Title case for question-set titles: the first letter of each word is upper
// case, except for a fixed list of small words and symbols, and a fixed list of
// mathematical phrases and abbreviations keeps its own spelling. Safe to call
// from any thread.

#include "Common/ObjectModel/CString.h"

CString toTitleCase(const CString& text);
