// The process side of the worksheet-to-PDF comparison: a small program that
// starts as the program does, loads a saved worksheet and prints it with its
// answer key to a PDF file, then exits, so that it can be timed from start to
// end against a pdflatex process on the same worksheet; with VERSIONS, that
// many scrambled versions with their keys into the one PDF, as the print
// command makes them.
//
//   bench_print_sheet SHEET PDF [VERSIONS]

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QFile>

#include "Common/Document/MDocument.h"
#include "Common/Context/MAppContext.h"
#include "WorksheetPrint.h"

bool benchSetUp(int& argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_print_sheet SHEET PDF [VERSIONS]\n");
        return false;
    }
    setUpWorksheetContext();
    MDocument& doc = appContext().document;
    if (!doc.loadFromFile(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return false;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) ||
        printWorksheetPdf(doc, &file, argc == 4 ? std::max(1, std::atoi(argv[3])) : 1) == 0 ||
        !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return false;
    }
    return false;
}
