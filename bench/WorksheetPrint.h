#pragma once

// What the worksheet benchmarks share: the program's context set up as the
// running program has it (topics registered, default preferences, messages
// answered yes), and the PDF command's printing path.

class MDocument;
class QIODevice;

void setUpWorksheetContext();

// Questions with answers hidden, then the answer key pages, into out as PDF;
// the number of pages (0 when the painter could not start).
int printWorksheetPdf(MDocument& doc, QIODevice* out);
