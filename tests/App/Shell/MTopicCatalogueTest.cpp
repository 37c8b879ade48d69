// The topic catalogue: its two orders, the search filter and the rows it makes.

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include "App/Shell/MTopicCatalogue.h"
#include "Topics/MTopicPlaces.h"
#include "Topics/MTopicRegistration.h"
#include "App/Shell/ShellTestSupport.h"
#include "Common/ObjectModel/CObject.h"

namespace {

const QStringList kTrailing = {"", "- - - - - - - - - - - - - - - - - - - - - - -", "",
                               "Enter your own question"};

// What the topic table gives the list, counted apart from the list: the
// rows of both orders follow from it.
struct TableCounts
{
    int chapterTopics = 0;
    int headings = 1; // the custom question's heading is the list's own
    int subEntries = 0;
    int indexRows() const { return headings + subEntries; }
    int suggestedRows() const { return kChapterCount + (kChapterCount - 1) + chapterTopics; }
};

TableCounts countTable()
{
    TableCounts counts;
    QSet<QString> headings;
    for (const MTopicPlace& place : topicPlaces()) {
        if (place.kind == MTopicPlace::chapterRow)
            ++counts.chapterTopics;
        else
            headings.insert(place.heading);
        if (place.kind == MTopicPlace::indexSubEntry)
            ++counts.subEntries;
    }
    counts.headings += headings.size();
    return counts;
}

class TopicCatalogueTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        theApp().preferences.sortBy = 0;
        order.addItems({"Index Order", "Suggested Order"});
        catalogue = std::make_unique<MTopicCatalogue>(&search, &order, &list);
    }
    void TearDown() override
    {
        catalogue.reset();
        ShellTest::TearDown();
    }
    QStringList shown() const
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }
    // The shown rows without the four trailing rows, which are checked apart.
    QStringList shownBeforeTrailing() const
    {
        QStringList texts = shown();
        EXPECT_GE(texts.size(), 4);
        EXPECT_EQ(texts.mid(texts.size() - 4), kTrailing);
        return texts.mid(0, texts.size() - 4);
    }

    QLineEdit search;
    QComboBox order;
    QListWidget list;
    std::unique_ptr<MTopicCatalogue> catalogue;
};

TEST_F(TopicCatalogueTest, RowCountsOfBothOrders)
{
    const TableCounts table = countTable();
    EXPECT_EQ(catalogue->indexOrderRows.size(), table.indexRows());
    EXPECT_EQ(catalogue->suggestedOrderRows.size(), table.suggestedRows());
    EXPECT_EQ(catalogue->noMatchRows.size(), 2);
    EXPECT_EQ(catalogue->trailingRows.size(), 4);
    EXPECT_TRUE(catalogue->topicIndexEntries.empty());

    int headings = 0;
    for (QListWidgetItem* row : catalogue->indexOrderRows)
        headings += row->text().startsWith(' ') ? 0 : 1;
    EXPECT_EQ(headings, table.headings);
    int chapters = 0, blanks = 0;
    for (QListWidgetItem* row : catalogue->suggestedOrderRows) {
        if (row->text().isEmpty())
            ++blanks;
        else if (!row->text().startsWith(' '))
            ++chapters;
    }
    EXPECT_EQ(chapters, 17);
    EXPECT_EQ(blanks, 16);
}

// The places written with the topic classes: each names a class of the
// table, has its texts, and no two claim one chapter position or one heading.
TEST(TopicCatalogueTables, PlacesAreWellFormed)
{
    const std::vector<const char*>& classes = topicClassNames();
    const QSet<QString> registered(classes.begin(), classes.end());
    QSet<QString> chapterClasses, indexClasses, positions;
    QMap<QString, QString> headingClass;
    for (const MTopicPlace& place : topicPlaces()) {
        SCOPED_TRACE(place.className);
        EXPECT_TRUE(registered.contains(place.className));
        if (place.kind == MTopicPlace::chapterRow) {
            EXPECT_TRUE(place.text && *place.text);
            const QString key = QString::number(int(place.chapter)) + ':' + QString::number(place.position);
            EXPECT_FALSE(positions.contains(key)) << "two topics at " << key.toStdString();
            positions.insert(key);
            EXPECT_FALSE(chapterClasses.contains(place.className)) << "listed twice in the chapters";
            chapterClasses.insert(place.className);
            continue;
        }
        EXPECT_TRUE(place.heading && *place.heading);
        indexClasses.insert(place.className);
        if (place.kind == MTopicPlace::indexHeadingRow) {
            EXPECT_FALSE(headingClass.contains(place.heading)) << "two classes open " << place.heading;
            headingClass.insert(place.heading, place.className);
        } else {
            EXPECT_TRUE(place.text && *place.text);
        }
    }
    // Every chapter topic is in the index too, but for one; what only the
    // index offers are the polynomial zeros topic and preset variants of the
    // topics listed.
    EXPECT_EQ(chapterClasses - indexClasses, QSet<QString>({"MRationalExponentsGenerator"}));
    registerTopicClasses();
    for (const QString& onlyInIndex : indexClasses - chapterClasses) {
        if (onlyInIndex == "MPolynomialFunctionsGenerator")
            continue;
        const CRuntimeClass* record = CRuntimeClass::fromName(CString(onlyInIndex.toLatin1().constData()));
        ASSERT_TRUE(record) << onlyInIndex.toStdString();
        const QString base = record->baseClassName().toQString();
        EXPECT_TRUE(chapterClasses.contains(base) || indexClasses.contains(base))
            << onlyInIndex.toStdString();
    }
}

TEST_F(TopicCatalogueTest, EmptySearchShowsTheSortedIndex)
{
    const QStringList rows = shownBeforeTrailing();
    ASSERT_EQ(rows.size(), countTable().indexRows());
    EXPECT_EQ(rows.mid(0, 6), QStringList({"Absolute value", "   Complex numbers", "   Equations, graphing",
                                           "   Equations, solving", "   Inequalities", "Angles"}));
    EXPECT_EQ(rows.last(), "   Finding");
    QStringList headings;
    for (const QString& row : rows) {
        if (!row.startsWith(' '))
            headings << row;
    }
    for (int i = 1; i < headings.size(); ++i)
        EXPECT_LT(QString::localeAwareCompare(headings[i - 1], headings[i]), 0) << headings[i].toStdString();
    EXPECT_TRUE(search.styleSheet().isEmpty());
    EXPECT_TRUE(list.styleSheet().isEmpty());
}

TEST_F(TopicCatalogueTest, BlanksOnlyIsAnEmptySearch)
{
    search.setText("   ");
    EXPECT_EQ(shownBeforeTrailing().size(), countTable().indexRows());
    EXPECT_TRUE(list.styleSheet().isEmpty());
}

TEST_F(TopicCatalogueTest, SuggestedOrderShowsChaptersWithBlankRowsBetween)
{
    order.setCurrentIndex(1);
    const QStringList rows = shownBeforeTrailing();
    ASSERT_EQ(rows.size(), countTable().suggestedRows());
    EXPECT_EQ(rows.first(), "Beginning Algebra");
    EXPECT_EQ(rows[1], "   Order of operations");
    EXPECT_EQ(rows[3], "");
    EXPECT_EQ(rows.last(), "   Probability with permutations and combinations");
}

struct SearchCase
{
    int order;
    const char* text;
    QStringList rows;
};

TEST_F(TopicCatalogueTest, SearchBringsGroupRowsWithTheirMatches)
{
    // The chapter title matches, so the chapter comes with all its topics.
    std::vector<const MTopicPlace*> inMatrices;
    for (const MTopicPlace& place : topicPlaces()) {
        if (place.kind == MTopicPlace::chapterRow && place.chapter == MChapter::matrices)
            inMatrices.push_back(&place);
    }
    std::sort(inMatrices.begin(), inMatrices.end(),
              [](const MTopicPlace* a, const MTopicPlace* b) { return a->position < b->position; });
    QStringList matrices = {"Matrices"};
    for (const MTopicPlace* place : inMatrices)
        matrices << QStringLiteral("   ") + place->text;
    EXPECT_TRUE(matrices.contains("   Cramer's Rule"));
    const SearchCase cases[] = {
        {1, "MATRICES", matrices},
        {0, "graphing circles", {"Conic sections", "   Circles, graphing & properties"}},
        {1, "graphing circles", {"Conic Sections", "   Circles, graphing & properties"}},
        {0,
         "abs",
         {"Absolute value", "   Complex numbers", "   Equations, graphing", "   Equations, solving",
          "   Inequalities", "Complex numbers", "   Absolute value", "Equations", "   Absolute value",
          "Graphing", "   Absolute value equations", "Inequalities", "   Absolute value"}},
        {1,
         "abs",
         {"Equations and Inequalities", "   Absolute value equations", "   Absolute value inequalities", "",
          "Linear Relations and Functions", "   Graphing absolute value equations", "", "Complex Numbers",
          "   Absolute value"}},
        {0, "  circles   graphing ", {"Conic sections", "   Circles, graphing & properties"}},
    };
    for (const SearchCase& c : cases) {
        order.setCurrentIndex(c.order);
        search.setText(c.text);
        EXPECT_EQ(shownBeforeTrailing(), c.rows) << c.text;
        EXPECT_EQ(list.styleSheet(), "QListWidget{background:#f5f5ff;}") << c.text;
        EXPECT_EQ(search.styleSheet(), "QLineEdit{background:#f5f5ff;}") << c.text;
    }
}

TEST_F(TopicCatalogueTest, NoMatchShowsTheMessageOnRed)
{
    search.setText("zebra");
    ASSERT_EQ(shown(), QStringList({"No topics match your search terms", "Enter your own question"}));
    EXPECT_EQ(list.item(0)->foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(list.item(0)->font().italic());
    EXPECT_EQ(list.styleSheet(), "QListWidget{background:#fff5f5;}");
    EXPECT_EQ(search.styleSheet(), "QLineEdit{background:#fff5f5;}");
    EXPECT_NE(list.item(1), catalogue->trailingRows.last());

    search.clear();
    EXPECT_TRUE(list.styleSheet().isEmpty());
    EXPECT_EQ(shown().size(), countTable().indexRows() + kTrailing.size());

    // A search that only the custom question's row matches finds that row
    // and says nothing of no match.
    for (const char* words : {"own question", "YOUR OWN"}) {
        search.setText(words);
        EXPECT_EQ(shown(), QStringList({"Enter your own question"})) << words;
        EXPECT_EQ(list.styleSheet(), "QListWidget{background:#f5f5ff;}") << words;
    }
}

TEST_F(TopicCatalogueTest, FilteringReusesTheSameRows)
{
    QSet<QListWidgetItem*> all;
    for (auto* rows : {&catalogue->indexOrderRows, &catalogue->suggestedOrderRows, &catalogue->noMatchRows,
                       &catalogue->trailingRows})
        for (QListWidgetItem* row : *rows)
            all.insert(row);
    const TableCounts table = countTable();
    EXPECT_EQ(all.size(), table.indexRows() + table.suggestedRows() + 2 + kTrailing.size());
    for (const char* text : {"log", "zebra", "", "equations"}) {
        search.setText(text);
        for (int i = 0; i < list.count(); ++i)
            EXPECT_TRUE(all.contains(list.item(i))) << text;
    }
}

TEST_F(TopicCatalogueTest, OrderChangesRewriteThePreference)
{
    QSettings().clear();
    order.setCurrentIndex(1);
    EXPECT_EQ(theApp().preferences.sortBy, 1);
    EXPECT_EQ(QSettings().value("Defaults/Sort By").toInt(), 1);
    order.setCurrentIndex(0);
    EXPECT_EQ(theApp().preferences.sortBy, 0);
    EXPECT_EQ(QSettings().value("Defaults/Sort By").toInt(), 0);

    QSettings().clear();
    search.setText("log");
    EXPECT_FALSE(QSettings().contains("Defaults/Sort By"));
}

TEST_F(TopicCatalogueTest, OutOfRangeOrderCountsAsIndexOrder)
{
    order.addItem("Third");
    order.setCurrentIndex(2);
    EXPECT_EQ(theApp().preferences.sortBy, 0);
    EXPECT_EQ(shown().first(), "Absolute value");
}

TEST_F(TopicCatalogueTest, RowsCarryTheirClassOrAreItalic)
{
    std::unique_ptr<QListWidgetItem> known(MTopicCatalogue::makeIndentedTopicItem("Known", "MMathObject"));
    EXPECT_EQ(MTopicCatalogue::classOfRow(known.get()), CRuntimeClass::fromName("MMathObject"));
    EXPECT_NE(MTopicCatalogue::classOfRow(known.get()), nullptr);
    EXPECT_FALSE(known->font().italic());
    EXPECT_EQ(known->text(), "   Known");
    EXPECT_EQ(known->toolTip(), "Known");
    EXPECT_EQ(known->data(Qt::UserRole).userType(), int(QMetaType::VoidStar));

    std::unique_ptr<QListWidgetItem> unknown(MTopicCatalogue::makeTopicItem("Unknown", "MNoSuchGenerator"));
    EXPECT_EQ(MTopicCatalogue::classOfRow(unknown.get()), nullptr);
    EXPECT_TRUE(unknown->font().italic());
    for (QListWidgetItem* row : catalogue->suggestedOrderRows) {
        if (!row->text().startsWith(' ')) {
            EXPECT_EQ(MTopicCatalogue::classOfRow(row), nullptr);
            EXPECT_TRUE(row->font().italic());
        }
    }
    QListWidgetItem foreign("Foreign");
    foreign.setData(Qt::UserRole, QString("text"));
    EXPECT_EQ(MTopicCatalogue::classOfRow(&foreign), nullptr);
    EXPECT_EQ(MTopicCatalogue::classOfRow(nullptr), nullptr);
}

TEST(TopicCatalogueLifetime, ListWidgetDestroyedFirstIsSafe)
{
    auto list = std::make_unique<QListWidget>();
    MTopicCatalogue catalogue(nullptr, nullptr, list.get());
    EXPECT_GT(list->count(), 300);
    list.reset();
}

} // namespace
