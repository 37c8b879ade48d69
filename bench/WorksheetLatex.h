#pragma once

// The pdflatex peer's input: the worksheet's heading, each set's directions,
// its questions with their choices and working space, a pgfplots grid under
// every graph question, and the answer key with each graph drawn, as an
// exam-class LaTeX file. True when the file was written whole.

class MDocument;

bool writeWorksheetLatex(MDocument& doc, const char* path);
