#include "Common/Document/MWorksheetHeading.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MHeadingOptions.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Printable/MMathFont.h"
#include "TestPictures.h"
#include "ArchiveBytes.h"

namespace {

QByteArray stored(MHeading& heading)
{
    return archiveBytes([&](CArchive& ar) { heading.serialize(ar); });
}

void load(const QByteArray& bytes, MHeading& heading)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    heading.serialize(ar);
    ar.close();
}

MExtent textExtent(const QFont& font, const QString& text)
{
    MExtent extent;
    int position[2] = {0, 0};
    drawOrMeasureText(&extent, nullptr, font, text, position, true);
    return extent;
}

MExtent measured(MHeading& heading)
{
    MExtent extent;
    int position[2] = {0, 0};
    heading.render(extent, nullptr, position, true);
    return extent;
}

MHeading filledHeading()
{
    MHeading h;
    h.Subtitle = "Algebra 2";
    h.Title = "Quadratic Equations";
    h.NameLabel = "Name";
    h.DateLabel = "Date";
    h.PeriodLabel = "Period";
    h.AdditionalLabel = "Score";
    h.Version = 2;
    h.IncludeName = h.IncludeDate = h.IncludePeriod = h.IncludeAdditional = h.IncludeVersion = true;
    return h;
}

} // namespace

TEST(Heading, CopyrightMarksAreFoundInTheirDisguises)
{
    const char* const caught[] = {"Copy-right Lincoln High",
                                  "(c) 2015",
                                  "c 2012 Ms. Lee",
                                  "\xC2\xA9"
                                  "2019",
                                  "[C] me",
                                  "COPY WRITE",
                                  "cpy.rght",
                                  "2007c",
                                  "Worksheet {c) x",
                                  "c_2020"};
    const char* const clear[] = {"C 2021", "Algebra 2", "Chapter 2007", "Cubic functions", "", "(D)"};
    // Asked again, and for more texts than the answers kept, the answers hold.
    for (int round = 0; round < 3; ++round) {
        for (const char* text : caught)
            EXPECT_TRUE(MHeading::containsCopyrightNotice(text)) << text;
        for (const char* text : clear)
            EXPECT_FALSE(MHeading::containsCopyrightNotice(text)) << text;
        EXPECT_TRUE(MHeading::containsCopyrightNotice(caught[round])) << caught[round];
        EXPECT_FALSE(MHeading::containsCopyrightNotice(clear[round])) << clear[round];
    }
}

TEST(Heading, EqualityComparesTextsVersionAndFlags)
{
    const MHeading a = filledHeading();
    MHeading b = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.differs(b));
    b.IncludeDate = false;
    EXPECT_TRUE(a.differs(b));
    b = a;
    b.Version = 3;
    EXPECT_NE(a, b);
    b = a;
    b.AdditionalLabel = "Points";
    EXPECT_NE(a, b);
}

TEST(Heading, StoresAndLoadsByName)
{
    MHeading h = filledHeading();
    h.Title = "Funci\xC3\xB3n";
    h.IncludePeriod = false;
    const QByteArray bytes = stored(h);
    MHeading back;
    load(bytes, back);
    EXPECT_TRUE(back == h);
    EXPECT_EQ(stored(back), bytes);
    EXPECT_EQ(MHeading::classRecord().className(), CString("MHeading"));

    QByteArray future = bytes;
    future[0] = 2;
    EXPECT_THROW(load(future, back), MLoadingFutureVersionException);
    for (int cut : {2, 6, 20, bytes.size() / 2})
        EXPECT_ANY_THROW(load(bytes.left(cut), back)) << cut;
}

TEST(Heading, EmptyHeadingDrawsNothing)
{
    MHeading h;
    EXPECT_EQ(measured(h), MExtent(0, 180, 0));
    h.Subtitle = "(c) 2016 Central High";
    h.NameLabel = "Name";
    h.IncludeVersion = false;
    EXPECT_EQ(measured(h), MExtent(0, 180, 0)) << "the unchecked name line and a marked title print nothing";
}

TEST(Heading, TitleStartsAtTheTopWhenTheSubtitleIsNotPrinted)
{
    MHeading h;
    h.Subtitle = "(c) 2016 Central High";
    h.Title = "Logarithms";
    const MExtent b = textExtent(MHeading::headingFont(), QStringLiteral("Logarithms"));
    EXPECT_EQ(measured(h), MExtent(b.width(), b.height() + 180, 0));
    h.Subtitle = "Algebra 2";
    const MExtent a = textExtent(defaultMathFont(), QStringLiteral("Algebra 2"));
    EXPECT_EQ(measured(h).height(), 3 * a.height() + 180) << "B's lower edge lies three A-lines down";
}

TEST(Heading, StudentLinesAreRightAligned)
{
    MHeading version;
    version.IncludeVersion = true;
    version.Version = 3;
    const MExtent id = textExtent(defaultMathFont(), QStringLiteral("ID: 3"));
    EXPECT_EQ(measured(version), MExtent(9360, id.height() + 180, 0))
        << "ID alone, ending at the right margin";

    MHeading period;
    period.IncludePeriod = true;
    period.PeriodLabel = "Period";
    const MExtent line = textExtent(defaultMathFont(), QStringLiteral("Period____"));
    EXPECT_EQ(measured(period), MExtent(9360, line.height() + 180, 0)) << "on the top line without blanks";

    period.IncludeName = true;
    period.NameLabel = "Name";
    EXPECT_EQ(measured(period).height(), 3 * line.height() + 180) << "below the name line";
}

TEST(Heading, HeadingPicture)
{
    QImage image(96 * 9, 96 * 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    setUpPainterForZoom(&painter, 0, 1.0);
    painter.setWindow(QRect(720, -720, 144000, -144000));
    MHeading h = filledHeading();
    MExtent extent;
    int position[2] = {0, 0};
    h.render(extent, &painter, position, false);
    painter.end();
    EXPECT_TRUE(image.save(testPicturePath(QStringLiteral("q1_heading.png"))));
    EXPECT_GT(extent.width(), 5000);
}

TEST(HeadingOptions, WidgetsKeepTheirNamesAndTexts)
{
    const MHeading initial = filledHeading();
    MHeadingOptions dialog(&initial, nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MHeadingOptions"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modify Heading"));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    const struct
    {
        const char* name;
        const char* text;
    } boxes[] = {{"groupBox", "Title 1"}, {"groupBox_2", "Title 2"}, {"groupBox_3", "Student Information"}};
    for (const auto& box : boxes) {
        auto* found = dialog.findChild<QGroupBox*>(box.name);
        ASSERT_NE(found, nullptr) << box.name;
        EXPECT_EQ(found->title(), QString::fromLatin1(box.text));
    }
    const struct
    {
        const char* name;
        const char* text;
    } checks[] = {{"showName", "Show name line and label it"},
                  {"showDate", "Show date line and label it"},
                  {"showPeriod", "Show period line and label it"},
                  {"showAdditional", "Show additional line and label it"},
                  {"showVersion", "Include the version number"}};
    for (const auto& check : checks) {
        auto* found = dialog.findChild<QCheckBox*>(check.name);
        ASSERT_NE(found, nullptr) << check.name;
        EXPECT_EQ(found->text(), QString::fromLatin1(check.text));
        EXPECT_TRUE(found->isChecked());
    }
    for (const char* name : {"title1", "title2", "nameLabel", "dateLabel", "periodLabel", "additionalLabel"})
        EXPECT_NE(dialog.findChild<QLineEdit*>(name), nullptr) << name;
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), QStringLiteral("Version:"));
    auto* version = dialog.findChild<QSpinBox*>("version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->minimum(), 1);
    EXPECT_EQ(version->value(), 2);
    EXPECT_NE(dialog.findChild<QFrame*>("preview"), nullptr);
    EXPECT_NE(dialog.findChild<QDialogButtonBox*>("buttonBox"), nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("title2")->text(), QStringLiteral("Quadratic Equations"));
    EXPECT_TRUE(dialog.heading == initial) << "filling the widgets keeps the heading";
}

TEST(HeadingOptions, EditsGoIntoTheHeadingAndCancelKeepsTheCallers)
{
    const MHeading worksheetHeading = filledHeading();
    MHeadingOptions dialog(&worksheetHeading, nullptr);
    dialog.findChild<QLineEdit*>("title1")->setText(QStringLiteral("Precalculus"));
    dialog.findChild<QLineEdit*>("periodLabel")->setText(QStringLiteral("Block"));
    dialog.findChild<QSpinBox*>("version")->setValue(7);
    dialog.findChild<QCheckBox*>("showName")->setChecked(false);
    EXPECT_EQ(dialog.heading.Subtitle, CString("Precalculus"));
    EXPECT_EQ(dialog.heading.PeriodLabel, CString("Block"));
    EXPECT_EQ(dialog.heading.Version, 7);
    EXPECT_FALSE(dialog.heading.IncludeName);
    EXPECT_EQ(dialog.heading.NameLabel, CString("Name")) << "the label stays";

    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_TRUE(worksheetHeading == filledHeading());

    MHeading marked;
    MHeadingOptions preview(&marked, nullptr);
    preview.findChild<QLineEdit*>("title2")->setText(QStringLiteral("Test \xC2\xA9 2019"));
    EXPECT_EQ(measured(preview.heading), MExtent(0, 180, 0)) << "a marked title shows an empty line";
    preview.resize(preview.sizeHint());
    QImage shot(preview.size(), QImage::Format_ARGB32);
    preview.findChild<QLineEdit*>("title2")->setText(QStringLiteral("Systems of Equations"));
    preview.findChild<QCheckBox*>("showDate")->setChecked(true);
    preview.findChild<QLineEdit*>("dateLabel")->setText(QStringLiteral("Date"));
    preview.render(&shot);
    EXPECT_TRUE(shot.save(testPicturePath(QStringLiteral("q1_heading_dialog.png"))));
}

namespace {

// Rows of the picture that hold dark pixels, as runs [first, last].
QList<QPair<int, int>> inkRows(const QImage& image, const QRect& inside)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int y = inside.top(); y <= inside.bottom() + 1; ++y) {
        bool dark = false;
        for (int x = inside.left(); y <= inside.bottom() && x <= inside.right() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
        if (dark && start < 0)
            start = y;
        if (!dark && start >= 0) {
            runs.append({start, y - 1});
            start = -1;
        }
    }
    return runs;
}

} // namespace

// The editor's preview shows the heading as it prints: Title 1, Title 2 and
// the name and date lines whole, inside the strip, none cut at an edge.
TEST(HeadingOptions, PreviewShowsEveryLineWhole)
{
    MDocument& document = appContext().document;
    const int keptSize = document.pageSizeCode;
    const int keptOrientation = document.orientation;
    document.setPageSize(2);
    document.setOrientation(0);
    MHeading full = filledHeading();
    full.IncludePeriod = full.IncludeAdditional = full.IncludeVersion = false;
    MHeadingOptions dialog(&full, nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    QWidget* preview = dialog.findChild<QWidget*>(QStringLiteral("preview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->width(), preview->sizeHint().width());
    EXPECT_GE(preview->height(), preview->sizeHint().height());
    const QImage shot = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shot.save(testPicturePath(QStringLiteral("heading-preview.png"))));
    // The white strip of the page, found along the middle column below the
    // preview's frame.
    const int middle = shot.width() / 2;
    int top = preview->contentsRect().top() + 2;
    while (top < shot.height() && shot.pixelColor(middle, top) != QColor(Qt::white))
        ++top;
    ASSERT_LT(top, shot.height() / 2) << "the strip starts near the top";
    int left = middle;
    while (left > 0 && shot.pixelColor(left - 1, top + 2) == QColor(Qt::white))
        --left;
    int right = middle;
    while (right + 1 < shot.width() && shot.pixelColor(right + 1, top + 2) == QColor(Qt::white))
        ++right;
    EXPECT_GT(left, 2) << "the strip lies inside the preview";
    EXPECT_LT(right, shot.width() - 3);
    const QRect strip(left, top, right - left + 1, shot.height() - top);
    // Title 1 and Title 2 each make a band of ink; the name and date lines
    // stand beside them. Every band ends before the preview's lower edge.
    const QList<QPair<int, int>> rows = inkRows(shot, strip.adjusted(2, 2, -2, -2));
    ASSERT_GE(rows.size(), 2);
    EXPECT_LT(rows.last().second, strip.bottom() - 4) << "the last line is not cut";
    EXPECT_GT(rows.first().first, strip.top() + 4) << "the first line is not cut";
    // The name and date lines end inside the strip, on its right.
    const QImage side =
        shot.copy(strip.right() - strip.width() / 4, strip.top(), strip.width() / 4 - 4, strip.height());
    EXPECT_GE(inkRows(side, side.rect()).size(), 2) << "a name line and a date line";
    document.setPageSize(keptSize);
    document.setOrientation(keptOrientation);
}
