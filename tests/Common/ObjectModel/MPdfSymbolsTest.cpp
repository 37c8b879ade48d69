// Signs of the Symbol font on a PDF page: the text taken from the page holds
// the Unicode characters, and the page shows the same ink as the screen.

#include "Common/ObjectModel/MPdfSymbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "TestPictures.h"

namespace {

// 3 × 4 ÷ 2 ≤ π θ · √, the numbers in the text font and the signs in the
// Symbol font, as the expression layout draws them.
void drawLine(QPainter& painter)
{
    setUpPainterForZoom(&painter, 0, 1.0);
    QFont text(QStringLiteral("Times New Roman"));
    text.setPixelSize(400);
    const QFont symbols = symbolFont(text, QFont::StyleNormal);
    int position[2] = {720, -1440};
    MExtent extent;
    const auto put = [&](const QFont& font, const QString& s) {
        drawOrMeasureText(&extent, &painter, font, s, position, false);
    };
    put(text, QStringLiteral("3 "));
    put(symbols, symbolCharacter(17));
    put(text, QStringLiteral(" 4 "));
    put(symbols, symbolCharacter(18));
    put(text, QStringLiteral(" 2 "));
    put(symbols, symbolCharacter(3));
    put(text, QStringLiteral(" "));
    put(symbols, symbolCharacter(48) + QStringLiteral(" ") + symbolCharacter(50));
    put(text, QStringLiteral(" 5"));
    put(symbols, symbolCharacter(16));
    put(text, QStringLiteral("6 "));
    put(symbols, symbolCharacter(2));
    put(text, QStringLiteral("7"));
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text pdftotext takes from a page drawn by draw, spaces removed.
QString pageText(const std::function<void(QPainter&)>& draw)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        QPainter painter(&writer);
        setUpPainterForZoom(&painter, 0, 1.0);
        draw(painter);
    }
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).remove(QLatin1Char(' ')).trimmed();
}

// A radical is drawn as lines, yet the page's text holds the square-root sign
// before the radicand (also for a root of another index).
TEST(PdfSymbols, RadicalsReadAsTheSquareRootSign)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const struct
    {
        const char* expression;
        const char* read;
    } cases[] = {{"sqrt(5)", "\xE2\x88\x9A"
                             "5"},
                 {"3*sqrt(2*x)", "3\xE2\x88\x9A"
                                 "2x"},
                 {"root(3,8)", "3\xE2\x88\x9A"
                               "8"}};
    for (const auto& c : cases) {
        const QString text = pageText([&c](QPainter& painter) {
            MExpression expression(c.expression);
            MExtent out;
            int position[2] = {720, -1440};
            expression.render(out, &painter, position, false);
        });
        EXPECT_EQ(text.simplified().remove(QLatin1Char(' ')).toStdString(), c.read) << c.expression;
    }
}

TEST(PdfSymbols, TextTakenFromThePageIsUnicode)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const MUnicodeSymbolsScope classic(false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("signs.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(96);
        QPainter painter(&writer);
        drawLine(painter);
    }
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QString letters = text;
    letters.remove(QLatin1Char(' '));
    EXPECT_TRUE(letters.contains(QString::fromUtf8("3\xC3\x97"
                                                   "4\xC3\xB7"
                                                   "2\xE2\x89\xA4\xCF\x80\xCE\xB8")))
        << text.toStdString();
    // The centred dot copies as itself, not as a times sign, and the radical
    // as the square-root sign.
    EXPECT_TRUE(letters.contains(QString::fromUtf8("5\xE2\x8B\x85"
                                                   "6\xE2\x88\x9A"
                                                   "7")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0xB4))) << "no acute accent for the times sign";

    // The page as a picture beside the screen's drawing, for a look; the
    // signs keep their places.
    const QString png = testPicturePath(QStringLiteral("pdf-signs"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-singlefile"),
         QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"),
         QStringLiteral("-W"), QStringLiteral("500"), QStringLiteral("-H"), QStringLiteral("160"), pdf, png});
    QImage screen(500, 160, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        drawLine(painter);
    }
    EXPECT_TRUE(screen.save(png + QStringLiteral("-screen.png")));
    const QImage page = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // Ink columns agree within a few pixels: nothing moved.
    const auto inkColumns = [](const QImage& image) {
        // Where each run of inked columns starts.
        QVector<int> columns;
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            bool dark = false;
            for (int y = 0; y < image.height() && !dark; ++y)
                dark = qGray(image.pixel(x, y)) < 128;
            if (dark && !inRun)
                columns << x;
            inRun = dark;
        }
        return columns;
    };
    const QVector<int> onPage = inkColumns(page);
    const QVector<int> onScreen = inkColumns(screen);
    // The page has margins of its own, so the runs are compared from the
    // first; unhinted PDF advances drift from the screen's by a few hundredths.
    ASSERT_EQ(onPage.size(), onScreen.size());
    for (int i = 1; i < onPage.size(); ++i) {
        const int apart = onScreen[i] - onScreen.first();
        EXPECT_NEAR(onPage[i] - onPage.first(), apart, 3 + apart / 20) << "ink run " << i;
    }
}

} // namespace
