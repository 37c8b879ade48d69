#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QCheckBox>
#include <QComboBox>

#include "App/Shell/MWorkProgress.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

struct PrintChoice
{
    int toPrint = 0;   // 0 assignment and answers, 1 just the assignment, 2 just the answers
    int ansFormat = 0; // 0 answer sheet, 1 odds only, 2 in context
    int versions = 1;
    bool regenerate = false;
    bool scrambleChoices = false;
    bool saveVersions = false;
};

void setChoices(MPrintOptionsDlg& dialog, const PrintChoice& choice)
{
    const MPrintOptionsDlg::Ui& ui = dialog.widgets();
    ui.toPrint->setCurrentIndex(choice.toPrint);
    ui.ansFormat->setCurrentIndex(choice.ansFormat);
    ui.numVersions->setText(QString::number(choice.versions));
    ui.regenQuestions->setChecked(choice.regenerate);
    ui.scrambleChoices->setChecked(choice.scrambleChoices);
    ui.scrambleQuestions->setChecked(false);
    ui.saveVersions->setChecked(choice.saveVersions);
}

class MainWindowPrintTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed";
    }

    // Renders every page to PNG; the images in page order.
    QList<QImage> renderPages(const QString& file, const QString& prefix)
    {
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), file, prefix});
        EXPECT_TRUE(render.waitForFinished(60000));
        EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        QDir folder(QFileInfo(prefix).absolutePath());
        QList<QImage> pages;
        for (const QString& name : folder.entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")},
                                                    QDir::Files, QDir::Name))
            pages << QImage(folder.filePath(name));
        return pages;
    }

    static int inkedPixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 220)
                    ++count;
        return count;
    }

    // Prints to a PDF through the window's command, answering both dialogs.
    void printToPdf(const QString& file, const PrintChoice& choice)
    {
        answerNext([choice](QDialog& dialog) {
            setChoices(static_cast<MPrintOptionsDlg&>(dialog), choice);
            return int(QDialog::Accepted);
        });
        answerNext([file](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(file);
            return int(QDialog::Accepted);
        });
        window->on_actionPrint_to_PDF_triggered();
        EXPECT_TRUE(answers.empty());
    }

    // Pages printed by one printPageRange call into a fresh PDF.
    int pagesOfRange(int from, int to, int format, bool withQuestions)
    {
        const QString file = m_dir.filePath(QStringLiteral("range.pdf"));
        QFile::remove(file);
        {
            QPdfWriter writer(file);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            setUpPainterForZoom(&painter, 0, 1.0);
            window->printPageRange(painter, from, to, format, withQuestions, true);
        }
        return pdfPageCount(file);
    }

    // Two sets of the test topic whose working space spreads the questions
    // over at least two pages.
    void makeTwoPageWorksheet()
    {
        addSet(4, 9, true);
        addSet(4, 9, false);
        doc().setSpacingAll(3000);
        doc().setModified(true);
    }
};

TEST_F(MainWindowPrintTest, APdfOfTwoSetsWithAnswersAndTwoVersions)
{
    makeTwoPageWorksheet();
    const QByteArray before = state();
    const int undoSteps = window->undoCount();
    const int jobPages = doc().lengthFigure(0, true);
    ASSERT_GE(jobPages, 3);

    const QString file = m_dir.filePath(QStringLiteral("two sets.pdf"));
    PrintChoice choice;
    choice.versions = 2;
    choice.regenerate = true;
    printToPdf(file, choice);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(pdfPageCount(file), 2 * jobPages);
    const QList<QImage> pages = renderPages(file, m_dir.filePath(QStringLiteral("page")));
    ASSERT_EQ(pages.size(), 2 * jobPages);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_FALSE(pages[i].isNull()) << "page " << i + 1;
        EXPECT_GT(inkedPixels(pages[i]), 40) << "page " << i + 1 << " looks blank";
    }
    if (!qEnvironmentVariableIsEmpty("PLETHIC_KEEP_PAGES")) {
        for (int i = 0; i < pages.size(); ++i)
            pages[i].save(QStringLiteral("%1/print-page-%2.png")
                              .arg(qEnvironmentVariable("PLETHIC_KEEP_PAGES"))
                              .arg(i + 1));
    }
    // The printed versions leave the worksheet as it was, and are no undo step.
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(doc().modified);
    EXPECT_EQ(window->undoCount(), undoSteps);
}

// The PDF is written behind a progress dialog that counts the pages of the
// whole job, after the file dialog has gone. Cancel stops it and leaves the
// old file as it was and no other, and the versions' worksheet as it was; an
// uncancelled print replaces the old file with the whole PDF and leaves no
// temporary beside it.
TEST_F(MainWindowPrintTest, CancellingAPdfLeavesTheOldFileAndNoOther)
{
    makeTwoPageWorksheet();
    const QByteArray before = state();
    const int undoSteps = window->undoCount();
    const int jobPages = doc().lengthFigure(0, true);
    QDir folder(m_dir.filePath(QStringLiteral("pdfs")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString file = folder.filePath(QStringLiteral("job.pdf"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write("the old file"), 12);
    }
    PrintChoice choice;
    choice.versions = 2;
    choice.regenerate = true;
    for (const int cancelAt : {2, 0}) {
        SCOPED_TRACE(cancelAt ? "cancelled" : "whole");
        QStringList labels;
        bool fileDialogShown = false;
        MWorkProgress::setStepObserver([&](MWorkProgress& progress, int done) {
            labels << progress.dialog()->labelText();
            for (QWidget* widget : QApplication::topLevelWidgets())
                fileDialogShown |= qobject_cast<QFileDialog*>(widget) && widget->isVisible();
            if (done == cancelAt)
                progress.dialog()->cancel();
        });
        printToPdf(file, choice);
        MWorkProgress::setStepObserver({});
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.first(), QStringLiteral("Printing page 1 of %1...").arg(2 * jobPages));
        EXPECT_FALSE(fileDialogShown);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("job.pdf")}));
        if (cancelAt) {
            EXPECT_EQ(labels.size(), cancelAt);
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("the old file"));
        } else {
            EXPECT_EQ(pdfPageCount(file), 2 * jobPages);
        }
        EXPECT_EQ(state(), before);
        EXPECT_EQ(window->undoCount(), undoSteps);
    }
}

TEST_F(MainWindowPrintTest, PageRangesOfAJob)
{
    makeTwoPageWorksheet();
    const int n = doc().lengthFigure(3, true);
    const int key = doc().lengthFigure(0, false);
    ASSERT_GE(n, 2);
    ASSERT_GE(key, 1);
    struct Case
    {
        int from;
        int to;
        int format;
        bool withQuestions;
        int pages;
    };
    const Case cases[] = {
        {0, 0, 0, true, n + key},   // everything
        {n + 1, n + 1, 0, true, 1}, // the first answer page alone
        {1, 1, 0, false, 1},        // just the answers: job page 1 is the first key page
        {0, 0, 2, true, 2 * n},     // answers in context repeat the question pages
        {n + 1, 2 * n, 2, true, n}, // only the pages with answers shown
        {0, 0, 3, true, n},         // just the assignment
        {1, 999, 3, true, n},       // never an answer page, whatever the range
        {2, 2, 3, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " format " << c.format);
        EXPECT_EQ(pagesOfRange(c.from, c.to, c.format, c.withQuestions), c.pages);
    }
    // The answers shown on screen survive printing without them.
    EXPECT_EQ(doc().answersRevealed, 1);
}

TEST_F(MainWindowPrintTest, ThePrintDialogOffersTheJobsPagesAndPrintsTheChosenRange)
{
    makeTwoPageWorksheet();
    const int n = doc().lengthFigure(3, true);
    const int total = doc().lengthFigure(0, true);
    const QString pdf = m_dir.filePath(QStringLiteral("printer.pdf"));
    answerNext([](QDialog& dialog) {
        setChoices(static_cast<MPrintOptionsDlg&>(dialog), PrintChoice());
        return int(QDialog::Accepted);
    });
    answerNext([&](QDialog& dialog) {
        auto& print = static_cast<QPrintDialog&>(dialog);
        EXPECT_EQ(print.minPage(), 1);
        EXPECT_EQ(print.maxPage(), total);
        EXPECT_EQ(print.fromPage(), 1);
        EXPECT_EQ(print.toPage(), total);
        QPrinter* printer = print.printer();
        EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::PageSizeId(doc().pageSizeCode));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(n + 1, n + 1);
        return int(QDialog::Accepted);
    });
    window->on_actionPrint_triggered();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(MainWindowPrintTest, SavedVersionsAreNumberedBesideTheFile)
{
    addSet(3);
    addSet(2);
    const QString quiz = m_dir.filePath(QStringLiteral("Quiz.ov-zt"));
    doc().heading.Version = 1;
    ASSERT_TRUE(window->saveFile(quiz));
    addSet(1);
    const QByteArray before = state();

    MPrintOptionsDlg options(window.get());
    PrintChoice choice;
    choice.toPrint = 1;
    choice.versions = 3;
    choice.regenerate = true;
    choice.saveVersions = true;
    setChoices(options, choice);
    const QString pdf = m_dir.filePath(QStringLiteral("versions.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        window->printDocument(&writer, options, 1, doc().lengthFigure(3, true));
    }
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("Quiz 2.ov-zt"))));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("Quiz 3.ov-zt"))));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("Quiz 1.ov-zt"))));
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(doc().modified);
    EXPECT_EQ(doc().heading.Version, 1);
    EXPECT_EQ(pdfPageCount(pdf), 3 * doc().lengthFigure(3, true));

    MDocument version3;
    ASSERT_TRUE(version3.loadFromFile(m_dir.filePath(QStringLiteral("Quiz 3.ov-zt"))));
    EXPECT_EQ(version3.heading.Version, 3);
    EXPECT_EQ(version3.questionCount(), doc().questionCount());
}

TEST_F(MainWindowPrintTest, SavingVersionsOfAnUntitledWorksheetAsksForANameFirst)
{
    addSet(2);
    MPrintOptionsDlg options(window.get());
    PrintChoice choice;
    choice.versions = 2;
    choice.saveVersions = true;
    setChoices(options, choice);
    answerNext([](QDialog&) { return int(QDialog::Rejected); });
    const QString pdf = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    {
        QPdfWriter writer(pdf);
        window->printDocument(&writer, options, 1, 0);
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_NE(pdfPageCount(pdf), 2 * doc().lengthFigure(0, true));
}

TEST_F(MainWindowPrintTest, PageSetupKeepsASidewaysStandardPaperAndRoundsMargins)
{
    answerNext([](QDialog& dialog) {
        QPrinter* printer = static_cast<QPageSetupDialog&>(dialog).printer();
        const QPageSize sideways(QSizeF(11.0, 8.5), QPageSize::Inch, QString(), QPageSize::ExactMatch);
        printer->setPageLayout(
            QPageLayout(sideways, QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.75, 0.5), QPageLayout::Inch));
        return int(QDialog::Accepted);
    });
    const int undoSteps = window->undoCount();
    window->on_actionPageSetup_triggered();
    EXPECT_EQ(doc().pageSizeCode, int(QPageSize::Letter));
    EXPECT_EQ(doc().orientation, 1);
    EXPECT_EQ(doc().margins.left, 720);
    EXPECT_EQ(doc().margins.top, 720);
    EXPECT_EQ(doc().margins.right, 1080);
    EXPECT_EQ(doc().margins.bottom, 720);
    EXPECT_EQ(window->undoCount(), undoSteps + 1);

    answerNext([](QDialog&) { return int(QDialog::Rejected); });
    const QByteArray before = state();
    window->on_actionPageSetup_triggered();
    EXPECT_EQ(state(), before);
}

} // namespace

namespace {

// "Print just the answers" prints the answer key as the worksheet numbers
// it: after n question pages its first page is "-(n + 1)-", the number it
// has in the full printout, so that the key and the questions match.
TEST_F(MainWindowPrintTest, AnswersAloneKeepTheAnswerKeysPageNumber)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    makeTwoPageWorksheet();
    const int questionPages = doc().lengthFigure(3, true);
    ASSERT_GE(questionPages, 2);
    const QString file = m_dir.filePath(QStringLiteral("answers.pdf"));
    PrintChoice choice;
    choice.toPrint = 2;
    printToPdf(file, choice);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("-%1-").arg(questionPages + 1))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("-1-")));
}

} // namespace
