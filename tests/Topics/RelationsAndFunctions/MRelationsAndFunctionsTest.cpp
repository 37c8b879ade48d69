// Discrete relations and the mapping diagram: option rules, texts, the
// stored form with its bad-input repairs, and the promises about the drawn
// relations.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/RelationsAndFunctions/MMappingDiagram.h"
#include "Topics/RelationsAndFunctions/MRelationsAndFunctions.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MRelationsAndFunctionsZtGenerator, oracle::checkPairRelation);
PLETHIC_ANSWER_ORACLE(MRelationsDomainRangeZtGenerator, oracle::checkPairRelation);
PLETHIC_ANSWER_ORACLE(MRelationsVLTZtGenerator, oracle::checkPairRelation);

namespace {

using G = MRelationsAndFunctionsZtGenerator;
using O = MRelationsAndFunctionsZtOptions;

class Discrete : public ::testing::Test
{
protected:
    void SetUp() override { set = make("MRelationsAndFunctionsZtGenerator"); }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }
    static std::unique_ptr<G> make(const char* name)
    {
        std::unique_ptr<MGenerator> made = createTopic(name);
        return std::unique_ptr<G>(static_cast<G*>(made.release()));
    }
    std::unique_ptr<MExpQuestion> question(int seed)
    {
        seedRandom(static_cast<unsigned int>(seed));
        return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set->generateQuestion()));
    }
    void onlyTask(int task)
    {
        for (int t = O::representAsTable; t <= O::determineIfFunction; ++t)
            set->options->setValue(t, t == task ? 1 : 0);
    }
    std::unique_ptr<G> set;
};

struct Bounds
{
    int left = 0, right = 0, bottom = 0, top = 0;
};

Bounds boundsOf(const MGeometryElement* element)
{
    Bounds b;
    if (element)
        element->getBounds(0, 0, &b.left, &b.right, &b.bottom, &b.top, false);
    return b;
}

MOrderedPair pair(int x, int y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// The topic part is the tail of a stored set without questions: type, given,
// the pair-count text, two flags, the heading and six task bytes.
QByteArray withPairCountText(const QByteArray& stored, const QByteArray& text)
{
    const int tail = 4 + 4 + 4 + 2 + 1 + 1 + 4 + 6;
    const int textAt = stored.size() - tail + 12;
    QByteArray changed = stored.left(textAt);
    changed.append(char(text.size()));
    changed.append(text);
    changed.append(stored.mid(textAt + 2));
    return changed;
}

TEST_F(Discrete, PresetsWriteTheirValuesAndKeepTheRest)
{
    O& dialog = *set->options;
    dialog.setValue(O::tablesHorizontal, 1);
    dialog.setValue(O::mappingHeading, 2);
    dialog.setEasyOptions();
    EXPECT_EQ(dialog.value(O::given), O::givenPairs);
    EXPECT_TRUE(dialog.flag(O::representAsTable));
    EXPECT_FALSE(dialog.flag(O::determineIfFunction));
    dialog.setMediumOptions();
    EXPECT_EQ(dialog.value(O::given), O::givenTable);
    EXPECT_TRUE(dialog.flag(O::determineIfFunction));
    EXPECT_FALSE(dialog.flag(O::representAsTable));
    dialog.setHardOptions();
    EXPECT_EQ(dialog.value(O::given), O::givenPairs);
    EXPECT_TRUE(dialog.flag(O::representAsMappingDiagram));
    EXPECT_FALSE(dialog.flag(O::provideBlankGraph));
    EXPECT_EQ(dialog.value(O::pairCount), 5);
    EXPECT_EQ(dialog.value(O::tablesHorizontal), 1);
    EXPECT_EQ(dialog.value(O::mappingHeading), 2);
}

TEST_F(Discrete, IndexPresetClassesChangeOnlyTheirOptions)
{
    auto domainRange = make("MRelationsDomainRangeZtGenerator");
    auto vlt = make("MRelationsVLTZtGenerator");
    ASSERT_TRUE(domainRange && vlt);
    EXPECT_EQ(domainRange->options->value(O::given), O::givenGraph);
    EXPECT_TRUE(domainRange->options->flag(O::determineDomainAndRange));
    EXPECT_FALSE(domainRange->options->flag(O::determineIfFunction));
    EXPECT_EQ(vlt->options->value(O::pairCount), 8);
    EXPECT_TRUE(vlt->options->flag(O::determineIfFunction));
    EXPECT_FALSE(vlt->options->flag(O::provideBlankGraph));
    EXPECT_EQ(vlt->description, CString("Discrete Relations: Determine if Function"));
    EXPECT_EQ(CString(vlt->getRuntimeClass()->baseClassName()), CString("MRelationsAndFunctionsZtGenerator"));
}

TEST_F(Discrete, DialogRules)
{
    O& dialog = *set->options;
    auto* mapping = dialog.findChild<QAbstractButton*>("checkBoxRepresentAsMappingDiagram");
    auto* heading = dialog.findChild<QAbstractButton*>("radioButtonMapHeadingXy");
    auto* domain = dialog.findChild<QAbstractButton*>("checkBoxDetermineDomainAndRange");
    auto* provide = dialog.findChild<QAbstractButton*>("checkBoxProvideGraph");
    auto* horizontal = dialog.findChild<QAbstractButton*>("checkBoxTablesHorizontal");
    ASSERT_TRUE(mapping && heading && domain && provide && horizontal);

    dialog.setValue(O::given, O::givenMappingDiagram);
    dialog.setValue(O::representAsMappingDiagram, 1);
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_FALSE(mapping->isChecked());
    EXPECT_FALSE(mapping->isEnabled());
    EXPECT_FALSE(dialog.flag(O::representAsMappingDiagram));
    EXPECT_TRUE(heading->isEnabled());
    EXPECT_FALSE(horizontal->isEnabled());

    for (int t = O::representAsTable; t <= O::determineIfFunction; ++t)
        dialog.setValue(t, 0);
    dialog.setValue(O::given, O::givenTable);
    dialog.updateData(false);
    dialog.optionsChanged();
    EXPECT_TRUE(domain->isChecked());
    EXPECT_TRUE(dialog.flag(O::determineDomainAndRange));
    EXPECT_FALSE(heading->isEnabled());
    EXPECT_TRUE(mapping->isEnabled());
    EXPECT_FALSE(provide->isEnabled());
    EXPECT_TRUE(horizontal->isEnabled());
}

TEST_F(Discrete, PairCountComboHoldsFourToEight)
{
    auto* combo = set->options->findChild<QComboBox*>("comboBoxNumOrderedPairs");
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->itemText(0), QString("4"));
    EXPECT_EQ(combo->itemText(4), QString("8"));
    set->options->setValue(O::pairCount, 7);
    set->options->updateData(false);
    EXPECT_EQ(combo->currentText(), QString("7"));
    combo->setCurrentIndex(0);
    set->options->updateData(true);
    EXPECT_EQ(set->options->value(O::pairCount), 4);
}

TEST_F(Discrete, TitleAndDirectionsFollowTheTasks)
{
    O& dialog = *set->options;
    onlyTask(-1);
    dialog.setValue(O::representAsGraph, 1);
    dialog.setValue(O::representAsMappingDiagram, 1);
    dialog.setValue(O::determineDomainAndRange, 1);
    dialog.setValue(O::determineIfFunction, 1);
    dialog.setValue(O::given, O::givenTable);
    set->setDirectionsAndTitle();
    EXPECT_EQ(set->description,
              CString("Discrete Relations: Representations, Domain and Range, Determine if Function"));
    EXPECT_EQ(set->directions,
              CString("Each table represents a relation.  Represent the relation as a graph and "
                      "a mapping diagram.  Then determine the domain/range and if the relation "
                      "is a function."));
    onlyTask(O::determineDomainAndRange);
    dialog.setValue(O::given, O::givenMappingDiagram);
    set->setDirectionsAndTitle();
    EXPECT_EQ(set->description, CString("Discrete Relations: Domain and Range"));
    EXPECT_EQ(set->directions,
              CString("Each mapping diagram represents a relation.  Determine the domain and range."));
}

TEST_F(Discrete, FunctionTestOffersTheTwoSentences)
{
    onlyTask(O::determineIfFunction);
    set->options->freeResponseIndex = 1;
    const CString yes("The relation is a function.");
    const CString no("The relation is not a function.");
    for (int seed = 0; seed < 20; ++seed) {
        auto q = question(seed);
        ASSERT_TRUE(q);
        ASSERT_EQ(q->numChoices, 2);
        const CString answer = q->choiceList(q->correctChoice()).plainText();
        EXPECT_TRUE(answer == yes || answer == no) << answer.constData();
        // The two sentences, once each, are the only choices made.
        int yesCount = 0;
        int noCount = 0;
        for (int i = 0; i < 5; ++i) {
            const CString text = q->choiceList(i).plainText();
            yesCount += text == yes ? 1 : 0;
            noCount += text == no ? 1 : 0;
        }
        EXPECT_EQ(yesCount, 1);
        EXPECT_EQ(noCount, 1);
    }
}

// A graph answer is a small plane moved to sit beside its text; its points,
// the table or diagram beside it and the statements still show the given
// relation in the key alone, with and without a blank graph to draw on.
TEST_F(Discrete, GraphAnswersShowTheRelation)
{
    set->options->freeResponseIndex = 1;
    for (int blank : {0, 1}) {
        for (int beside : {O::representAsTable, O::representAsMappingDiagram, O::determineDomainAndRange}) {
            onlyTask(O::representAsGraph);
            set->options->setValue(beside, 1);
            set->options->setValue(O::determineIfFunction, 1);
            set->options->setValue(O::given, O::givenPairs);
            set->options->setValue(O::provideBlankGraph, blank);
            for (int seed = 0; seed < 10; ++seed) {
                seedRandom(static_cast<unsigned int>(seed));
                std::unique_ptr<MQuestion> made(set->makeQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_TRUE(q);
                for (int i = 0; i < q->numChoices; ++i)
                    EXPECT_EQ(oracle::checkPairRelation(*q, i) == oracle::Verdict::answers,
                              i == q->correctChoice())
                        << "task " << beside << " seed " << seed << " choice " << i;
            }
        }
    }
}

TEST_F(Discrete, RelationMatchesItsFunctionStatusAndIsSorted)
{
    set->options->setValue(O::pairCount, 8);
    onlyTask(O::determineDomainAndRange);
    for (int seed = 0; seed < 40; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        set->body.clear();
        set->answer.clear();
        set->buildQuestion(false);
        ASSERT_FALSE(set->restartRequested);
        EXPECT_EQ(orderedPairsShareX(set->storedPairs, 8), !set->isFunction) << seed;
        EXPECT_FALSE(orderedPairsHaveDuplicate(set->storedPairs, 8)) << seed;
        // Domain and range: each value once, ascending.
        const CString text = set->answer.plainText();
        EXPECT_TRUE(text.startsWith("Domain: {")) << text.constData();
    }
    MOrderedPair pairs[3] = {pair(3, 1), pair(-2, 5), pair(0, 5)};
    sortOrderedPairsByX(pairs, 3);
    EXPECT_EQ(pairs[0].x(), MExpression(-2));
    EXPECT_EQ(pairs[2].x(), MExpression(3));
}

TEST_F(Discrete, DomainAndRangeListEachValueOnceAscending)
{
    set->options->setValue(O::pairCount, 4);
    set->options->setValue(O::given, O::givenPairs);
    onlyTask(O::determineDomainAndRange);
    seedRandom(3);
    set->buildQuestion(false);
    MSolutionSet domain;
    MSolutionSet range;
    for (int i = 0; i < 4; ++i) {
        domain.addSolution(set->storedPairs[i].x(), 1);
        range.addSolution(set->storedPairs[i].y(), 1);
    }
    domain.sort();
    range.sort();
    MMathList expected;
    expected.appendAsNewLine(MMathList(MMathObject("Domain: ")));
    expected.appendToLastLine(MMathList(MMathObject(domain)));
    expected.appendAsNewLine(MMathList(MMathObject("Range: ")));
    expected.appendToLastLine(MMathList(MMathObject(range)));
    EXPECT_EQ(set->answer.plainText(), expected.plainText());
}

TEST_F(Discrete, FreeResponseWorkingSpace)
{
    set->options->freeResponseIndex = 0;
    struct Case
    {
        int task;
        int provideGraph;
        int space;
    } cases[] = {{O::determineDomainAndRange, 0, 600},
                 {O::determineIfFunction, 0, 400},
                 {O::representAsGraph, 0, 3000},
                 {O::representAsGraph, 1, 300}};
    for (const Case& c : cases) {
        onlyTask(c.task);
        set->options->setValue(O::provideBlankGraph, c.provideGraph);
        auto q = question(9);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->workSpaceHeight, c.space) << c.task;
        EXPECT_EQ(q->workShape != nullptr, c.provideGraph != 0) << c.task;
    }
    set->options->freeResponseIndex = 1;
    onlyTask(O::determineDomainAndRange);
    auto q = question(9);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->workSpaceHeight, 300);
}

TEST_F(Discrete, HorizontalTablesHaveTwoRows)
{
    MOrderedPair pairs[5] = {pair(-3, 1), pair(-1, 2), pair(0, 2), pair(4, -5), pair(6, 7)};
    set->options->setValue(O::tablesHorizontal, 0);
    std::unique_ptr<MShape> vertical(set->relationTableShape(pairs, 5, true));
    set->options->setValue(O::tablesHorizontal, 1);
    std::unique_ptr<MShape> horizontal(set->relationTableShape(pairs, 5, true));
    ASSERT_TRUE(vertical && horizontal);
    EXPECT_GT(vertical->extent().cy, vertical->extent().cx);
    EXPECT_GT(horizontal->extent().cx, horizontal->extent().cy);
    // Two rows are as tall as two rows of the vertical table.
    EXPECT_LT(horizontal->extent().cy * 2, vertical->extent().cy);
}

TEST_F(Discrete, StoredFormKeepsItsFieldOrder)
{
    set->options->setValue(O::given, 2);
    set->options->setValue(O::mappingHeading, 3);
    set->options->setValue(O::pairCount, 7);
    onlyTask(O::representAsGraph);
    set->dialogToOptions();
    const QByteArray stored = storeSet(*set);
    const QByteArray tail = stored.right(26);
    QByteArray expected;
    expected.append("\x01\x00\x00\x00", 4); // schema
    expected.append("\x00\x00\x00\x00", 4); // free response
    expected.append("\x02\x00\x00\x00", 4); // given: graph
    expected.append("\x01"
                    "7",
                    2);
    expected.append("\x00\x01", 2);                 // tables horizontal, blank graph
    expected.append("\x03\x00\x00\x00", 4);         // no headings
    expected.append("\x01\x00\x00\x00\x00\x00", 6); // the graph task first
    EXPECT_EQ(tail.toHex(), expected.toHex());
}

const char* const kDiscreteClasses[] = {"MRelationsAndFunctionsZtGenerator",
                                        "MRelationsDomainRangeZtGenerator", "MRelationsVLTZtGenerator"};

// A stored pair count the dialog cannot give falls back to the class's own
// count: 8 for the vertical-line-test preset, 5 for the others.
TEST_F(Discrete, StoredPairCountOutsideTheDialogFallsBackToTheClassCount)
{
    for (const char* name : kDiscreteClasses) {
        auto own = make(name);
        const int count = own->options->value(O::pairCount);
        const QByteArray stored = storeSet(*own);
        for (const char* text : {"12", "1000000", "3", "-5", "abc", ""}) {
            WarningCatcher warnings;
            std::unique_ptr<MGenerator> loaded = loadSet(name, withPairCountText(stored, QByteArray(text)));
            ASSERT_TRUE(loaded) << name << " " << text;
            auto* topic = static_cast<G*>(loaded.get());
            EXPECT_EQ(topic->options->value(O::pairCount), count) << name << " " << text;
            EXPECT_TRUE(warnings.contains("pairCountText")) << text;
            seedRandom(1);
            std::unique_ptr<MQuestion> q(topic->generateQuestion());
            EXPECT_TRUE(q) << text;
        }
    }
}

// A record with no task, which the dialog never writes, is loaded with
// "Determine domain and range" checked, as the dialog would, and a log line;
// its set then gets its questions.
TEST_F(Discrete, StoredRecordWithoutATaskIsRepaired)
{
    for (const char* name : kDiscreteClasses) {
        auto own = make(name);
        for (int task = O::representAsTable; task <= O::determineIfFunction; ++task)
            own->options->setValue(task, 0);
        own->dialogToOptions();
        WarningCatcher warnings;
        std::unique_ptr<MGenerator> loaded = loadSet(name, storeSet(*own));
        ASSERT_TRUE(loaded) << name;
        auto* topic = static_cast<G*>(loaded.get());
        for (int task = O::representAsTable; task <= O::determineIfFunction; ++task)
            EXPECT_EQ(topic->storedOptions[static_cast<size_t>(task)],
                      task == O::determineDomainAndRange ? 1 : 0)
                << name << " task " << task;
        EXPECT_EQ(topic->options->values, topic->storedOptions);
        EXPECT_TRUE(warnings.contains("leave nothing to generate")) << name;
        seedRandom(3);
        std::unique_ptr<MQuestion> q(topic->makeQuestion());
        ASSERT_TRUE(q) << name;
        EXPECT_GE(static_cast<MExpQuestion*>(q.get())->choiceList(0).plainText().find("Domain: "), 0) << name;
    }
}

TEST_F(Discrete, WorkingCopyOutsideTheDialogNeverOverruns)
{
    onlyTask(O::representAsPairs);
    for (int count : {0, 1, 9, 11, 5000, -3}) {
        set->options->setValue(O::pairCount, count);
        auto q = question(count + 50);
        ASSERT_TRUE(q) << count;
        const int expected = count < 4 ? 4 : 8;
        // "{", then five items per pair and a separator between pairs, then "}".
        EXPECT_EQ(q->choiceList(q->correctChoice()).count(), 2 + 5 * expected + expected - 1) << count;
    }
}

TEST_F(Discrete, BadStoredPartsAreRefused)
{
    const QByteArray stored = storeSet(*set);
    QByteArray future = stored;
    future[stored.size() - 26] = 2;
    EXPECT_FALSE(loadSet("MRelationsAndFunctionsZtGenerator", future));
    EXPECT_FALSE(loadSet("MRelationsAndFunctionsZtGenerator", stored.left(stored.size() - 3)));
    QByteArray badHeading = stored;
    badHeading[stored.size() - 10] = 9;
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet("MRelationsAndFunctionsZtGenerator", badHeading);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options->value(O::mappingHeading), 0);
    EXPECT_TRUE(warnings.contains("mappingHeading"));
}

TEST(MappingDiagram, OneDomainValueWithTwoArrows)
{
    MMappingDiagram diagram;
    MOrderedPair pairs[3] = {pair(1, 4), pair(1, 6), pair(2, 6)};
    diagram.addPairs(pairs, 3);
    EXPECT_EQ(diagram.domainItems.count(), 2);
    EXPECT_EQ(diagram.rangeItems.count(), 2);
    EXPECT_EQ(diagram.arrows.size(), 3u);
    std::unique_ptr<MShape> shape(diagram.toShape());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->name(), CString("Mapping Diagram"));
    EXPECT_EQ(shape->count(), 3);
    EXPECT_TRUE(shape->findByName("Arrow 0-0"));
    EXPECT_TRUE(shape->findByName("Arrow 0-1"));
    EXPECT_TRUE(shape->findByName("Arrow 1-1"));
    EXPECT_FALSE(shape->findByName("Arrow 1-0"));
    EXPECT_TRUE(shape->findByName("Domain Element 2"));
    EXPECT_FALSE(shape->findByName("Domain Element 3"));
    EXPECT_FALSE(shape->findByName("Domain Title"));
    const Bounds all = boundsOf(shape.get());
    EXPECT_NEAR(all.left, 0, 30);
    EXPECT_NEAR(all.top, 0, 30);
}

TEST(MappingDiagram, TallerBoxDecidesTheCentring)
{
    MMappingDiagram diagram;
    diagram.leftHeading = "Domain";
    diagram.rightHeading = "Range";
    MOrderedPair pairs[3] = {pair(-1, 5), pair(0, 5), pair(3, 5)};
    diagram.addPairs(pairs, 3);
    std::unique_ptr<MShape> shape(diagram.toShape());
    ASSERT_TRUE(shape);
    EXPECT_TRUE(shape->findByName("Domain Title"));
    EXPECT_TRUE(shape->findByName("Range Title"));
    const Bounds left = boundsOf(shape->findByName("Domain Rect"));
    const Bounds right = boundsOf(shape->findByName("Range Rect"));
    EXPECT_GT(left.top - left.bottom, right.top - right.bottom);
    EXPECT_NEAR((left.top + left.bottom) / 2, (right.top + right.bottom) / 2, 2);
    EXPECT_NEAR(right.left - left.right, 720, 30);
    // One item in the range column: the box is 480 + w wide and 288 + h high
    // (measured without the titles, which stand above the boxes).
    diagram.leftHeading = CString();
    diagram.rightHeading = CString();
    std::unique_ptr<MShape> plain(diagram.toShape());
    const Bounds box = boundsOf(plain->findByName("Range Rect"));
    MMathObject five(MExpression(5));
    const MExtent item = five.measure(nullptr);
    EXPECT_NEAR(box.top - box.bottom, 288 + item.height(), 30);
    EXPECT_NEAR(box.right - box.left, 480 + item.width(), 30);
}

TEST(MappingDiagram, RangeElementsAreKeptOnce)
{
    MMappingDiagram diagram;
    diagram.addRangeElement(MExpression(2));
    diagram.addRangeElement(MExpression(2));
    diagram.addRangeElement(MExpression(-1));
    EXPECT_EQ(diagram.rangeItems.count(), 2);
    diagram.addArrow(new MMathObject(MExpression(0)), new MMathObject(MExpression(-1)), true);
    EXPECT_EQ(diagram.rangeItems.count(), 2);
    EXPECT_EQ(diagram.arrows.count({0, 1}), 1u);
}

TEST_F(Discrete, LooksRightOnAPage)
{
    set->options->setValue(O::given, O::givenGraph);
    onlyTask(-1);
    set->options->setValue(O::representAsTable, 1);
    set->options->setValue(O::representAsGraph, 1);
    set->options->setValue(O::determineDomainAndRange, 1);
    set->options->setValue(O::tablesHorizontal, 1);
    set->options->freeResponseIndex = 1;
    set->dialogToOptions();
    for (int seed = 0; seed < 2; ++seed) {
        seedRandom(static_cast<unsigned int>(seed + 20));
        MQuestion* q = set->makeQuestion();
        ASSERT_TRUE(q);
        set->questionList.addTail(q);
    }
    EXPECT_TRUE(saveQuestionPage(*set, "discrete-relations-graph.png"));
}

} // namespace
