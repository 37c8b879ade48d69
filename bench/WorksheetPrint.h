#pragma once

// What the worksheet benchmarks share: the program's context set up as the
// running program has it (topics registered, default preferences, messages
// answered yes), and the PDF command's printing path.

class MDocument;
class QIODevice;

void setUpWorksheetContext();

// The regeneration flags of printed versions: the choices and the questions
// within each set scrambled.
constexpr int kVersionFlags = 2 | 4;

// Questions with answers hidden, then the answer key pages, into out as PDF;
// with versions above 1, as the print command makes them: after each version
// the worksheet is scrambled by kVersionFlags, fitted to its first length and
// numbered as the next version, and printed again into the same PDF. The
// number of pages (0 when the painter could not start).
int printWorksheetPdf(MDocument& doc, QIODevice* out, int versions = 1);
