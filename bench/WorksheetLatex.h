#pragma once

// The pdflatex peer's input: the worksheet's heading, each set's directions,
// its questions with their choices and working space, a pgfplots grid under
// every graph question, and the answer key with each graph drawn, as an
// exam-class LaTeX file. True when the file was written whole.

class MDocument;

bool writeWorksheetLatex(MDocument& doc, const char* path);

// The same worksheet as an auto-multiple-choice source: each set's questions
// a group shuffled in every one of the copies, with its directions, the
// choices shuffled, the right one marked for the key.
bool writeAmcSource(MDocument& doc, const char* path, int copies);
