#pragma once

// Whole worksheets in the topic tests: printed to PDF with the answer key
// after the questions, and saved and reopened with the same sets.

#include <initializer_list>
#include <memory>
#include <vector>

#include <QString>
#include <QtGlobal>

class MDocument;
class MGenerator;

// Makes count questions, seeded firstSeed, firstSeed + 1, ..., and adds the
// set to the worksheet; false when the set gave up on a question.
bool addSetWithQuestions(MDocument& doc, std::unique_ptr<MGenerator> set, int count, unsigned int firstSeed);
// The questions, then the answer key, as the print command lays them out.
void printWorksheetPdf(MDocument& doc, const QString& path);
// Saves the worksheet to a temporary file, clears it and opens the file
// again: the sets come back as the named classes with their options and as
// many questions. The reopened worksheet is left open.
void expectWorksheetReopens(MDocument& doc, const std::vector<const char*>& classNames);
// A fresh set of the class as an older schema stored it: the last
// replacedInts int32 values of the stored set (its schema and options) give
// way to the older record's, and the set is loaded from the bytes.
std::unique_ptr<MGenerator> setFromOlderRecord(const char* className, int replacedInts,
                                               std::initializer_list<qint32> record);
