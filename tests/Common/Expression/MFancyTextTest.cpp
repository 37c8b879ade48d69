#include "Common/Expression/MFancyText.h"

#include <climits>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "PrintableTestSupport.h"

namespace {

QByteArray stored(MFancyText& run)
{
    return archiveBytes([&](CArchive& ar) { run.serialize(ar); });
}

} // namespace

TEST(MFancyText, ConstructorsTakeStyleSizeFamilyAndColour)
{
    const MFancyText run("x-axis", MFancyText::bold | MFancyText::italic, 8, "Times New Roman", 0x0000FF);
    EXPECT_EQ(run.text, CString("x-axis"));
    EXPECT_EQ(run.flags, 3);
    EXPECT_EQ(run.pointSize, 8);
    EXPECT_EQ(run.family, CString("Times New Roman"));
    EXPECT_EQ(run.colour, 0x0000FF);

    const MFancyText familyFirst("+", "Symbol", 14, MFancyText::underline);
    EXPECT_EQ(familyFirst.family, CString("Symbol"));
    EXPECT_EQ(familyFirst.pointSize, 14);
    EXPECT_EQ(familyFirst.flags, int(MFancyText::underline));
    EXPECT_EQ(familyFirst.colour, 0);

    QFont source(QStringLiteral("Times New Roman"));
    source.setPixelSize(240);
    source.setItalic(true);
    source.setUnderline(true);
    source.setBold(true);
    const MFancyText fromFont("t", source);
    EXPECT_EQ(fromFont.pointSize, 12);
    EXPECT_EQ(fromFont.flags, MFancyText::bold | MFancyText::italic | MFancyText::underline);
    EXPECT_EQ(fromFont.colour, 0);

    const QFont drawn = MFancyText("o", MFancyText::overline, 10, "").font();
    EXPECT_EQ(drawn.pixelSize(), 200);
    EXPECT_TRUE(drawn.overline());
    EXPECT_FALSE(drawn.bold());
    EXPECT_EQ(drawn.family(), QStringLiteral("Times New Roman"));
}

TEST(MFancyText, OutOfRangeSizesDrawAtTwelvePoints)
{
    for (int size : {0, -5, 1001, INT_MAX, INT_MIN})
        EXPECT_EQ(MFancyText("a", 0, size, "Times New Roman").font().pixelSize(), 240) << size;
    EXPECT_EQ(MFancyText("a", 0, 1000, "Times New Roman").font().pixelSize(), 20000);
}

TEST(MFancyText, MeasuresAndDrawsInItsOwnFont)
{
    MFancyText small("Speed", 0, 10, "Times New Roman");
    MFancyText large("Speed", 0, 20, "Times New Roman");
    MFancyText bold("Speed", MFancyText::bold, 20, "Times New Roman");
    const MExtent smallExtent = small.measure(nullptr);
    const MExtent largeExtent = large.measure(nullptr);
    EXPECT_GT(smallExtent.width(), 0);
    EXPECT_GT(largeExtent.width(), smallExtent.width());
    EXPECT_GT(largeExtent.height(), smallExtent.height());
    EXPECT_GE(bold.measure(nullptr).width(), largeExtent.width());

    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    const MExtent measured = large.measure(&painter);
    int position[2] = {200, -1000};
    MExtent drawn;
    large.render(drawn, &painter, position, false);
    painter.end();
    EXPECT_EQ(drawn, measured);
    EXPECT_EQ(position[0], 200 + measured.width());
    EXPECT_GT(inkedPixelCount(image), 0);
}

TEST(MFancyText, ColourIsItsOwnAndThePainterPenIsRestored)
{
    QImage image(300, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    MFancyText red("WWW", 0, 24, "Times New Roman", 0x0000FF);
    int position[2] = {100, -600};
    MExtent drawn;
    red.render(drawn, &painter, position, false);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
    painter.end();
    int reddish = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() < 200)
                continue;
            (c.red() >= 150 && c.green() < 60 && c.blue() < 60 ? reddish : other) += 1;
        }
    EXPECT_GT(reddish, 0);
    EXPECT_EQ(other, 0);
}

TEST(MFancyText, MathTextCarriesStylesAndRefusesUnbalancedDelimiters)
{
    EXPECT_EQ(MFancyText("max", 0, 12, "Times New Roman").mathText(0), CString("\\text{max}"));
    // A run that is one math symbol is written as its command.
    EXPECT_EQ(MFancyText("\xe2\x86\x92", 3, 12, "Times New Roman").mathText(0),
              CString("\\boldsymbol{\\rightarrow}"));
    EXPECT_EQ(MFancyText("\xe2\x88\x9e", 0, 12, "T").mathText(0), CString("\\infty"));
    EXPECT_EQ(MFancyText("max", 0, 12, "Times New Roman").mathText(1), CString("text(max)"));
    EXPECT_EQ(MFancyText("a", MFancyText::italic, 12, "T").mathText(0), CString("\\textit{a}"));
    EXPECT_EQ(MFancyText("a", MFancyText::italic | MFancyText::bold, 12, "T").mathText(0),
              CString("\\textit{\\textbf{a}}"));
    EXPECT_EQ(MFancyText("a", MFancyText::underline | MFancyText::overline, 12, "T").mathText(1),
              CString("bar(ul(text(a)))"));
    EXPECT_EQ(MFancyText("a", 0, 12, "T", 255).mathText(0), CString("\\color{red}{\\text{a}}"));
    EXPECT_EQ(MFancyText("a", 0, 12, "T", 255).mathText(1), CString("color(red)(text(a))"));
    EXPECT_EQ(MFancyText("a", 0, 12, "T").webText(0), CString("\\(\\text{a}\\)"));

    const MFancyText parenthesised("f(x)", 0, 12, "T");
    EXPECT_TRUE(parenthesised.canWriteMath(0));
    EXPECT_FALSE(parenthesised.canWriteMath(1));
    EXPECT_TRUE(parenthesised.canWriteMath(2));
    EXPECT_FALSE(MFancyText("{a}", 0, 12, "T").canWriteMath(0));
}

TEST(MFancyText, ArchiveRoundTripAndDamagedRecords)
{
    MFancyText run("r\xC3\xA9sum\xC3\xA9 \xE2\x89\x88", MFancyText::italic | MFancyText::overline, 9,
                   "Symbol", 0x00AA00);
    const QByteArray bytes = stored(run);
    MFancyText back;
    loadBytes(bytes, [&](CArchive& ar) { back.serialize(ar); });
    EXPECT_TRUE(back.equals(run));
    EXPECT_EQ(stored(back), bytes);
    EXPECT_EQ(back.hash(), run.hash());
    EXPECT_FALSE(back.equals(MFancyText("x", run.flags, run.pointSize, run.family, run.colour)));

    for (int cut : {0, 2, 4, 9, bytes.size() - 5, bytes.size() - 1}) {
        MFancyText kept("kept", 0, 12, "Times New Roman");
        EXPECT_THROW(loadBytes(bytes.left(cut), [&](CArchive& ar) { kept.serialize(ar); }), MArchiveException)
            << cut;
        EXPECT_EQ(kept.text, CString("kept"));
        EXPECT_EQ(kept.pointSize, 12);
    }

    QByteArray future = bytes;
    future[0] = 2;
    MFancyText kept("kept", 0, 12, "Times New Roman");
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { kept.serialize(ar); }),
                 MLoadingFutureVersionException);
    QByteArray oversized = archiveBytes([](CArchive& ar) { ar << qint32(1) << qint32(0x7FFFFFF0); });
    EXPECT_THROW(loadBytes(oversized, [&](CArchive& ar) { kept.serialize(ar); }), MArchiveException);
    EXPECT_EQ(kept.text, CString("kept"));
}
