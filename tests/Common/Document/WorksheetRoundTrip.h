#pragma once

// A worksheet saved, opened in a fresh worksheet and saved again must print as
// it did and store the same bytes. These helpers take what a worksheet prints
// as text (every question's parts as the page writes them, the texts each
// printed page draws, the page counts) and its pages as pictures, and check
// the whole round trip.

#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>

class MDocument;
class MExpQuestion;

struct PrintedWorksheet
{
    // One line a question: number, type and shown choices, then its body,
    // choices and answer as the page writes them.
    std::vector<std::string> questions;
    // The texts each page draws, one per drawn piece with its place: the
    // questions with their answers hidden, the answer key, then the question
    // pages again with the answers shown.
    std::vector<std::string> pages;
    int questionPages = 0;
    int jobPages = 0;
    int oddAnswerPages = 0;
};

std::string printedQuestion(const MExpQuestion& question);
// Prints the worksheet as the print command does; the revealed answers are
// back as they were afterwards.
PrintedWorksheet printedWorksheet(MDocument& doc);
// A printed page as a picture at a low resolution; the answers as the
// worksheet shows them.
QImage pagePicture(MDocument& doc, int page, bool showAnswerKey);

// The worksheet stored from bytes, opened in the fresh worksheet; false (and a
// test failure) when it does not open.
bool openWorksheet(MDocument& fresh, const QByteArray& fileBytes);
// Saves doc (canonical bytes, without the time of saving), opens the file in a
// fresh worksheet and saves that again: expects the same printed text and
// page counts, the same bytes, and, with pictures, the same pages drawn. The
// reopened worksheet is left in reopened.
void expectReopensAsSaved(MDocument& doc, MDocument& reopened, bool pictures);
// The first place where two printed worksheets differ; empty when they agree.
std::string printedDifference(const PrintedWorksheet& a, const PrintedWorksheet& b);
