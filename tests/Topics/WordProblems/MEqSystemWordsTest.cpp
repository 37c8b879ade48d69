// Systems of equations word problems: options, presets and the scenario rule
// in the dialog, on load and in generation; the coefficient draws of each
// complexity, the numbers of the scenarios, the answers and wrong choices.

#include <cmath>

#include <QAbstractButton>
#include <QDataStream>
#include <QIODevice>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WordProblems/MEqSystemWords.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEqSystemWordsGenerator, oracle::checkLinearSystemStory);

namespace {

using S = MEqSystemWordsGenerator;
using Values = std::vector<qint32>;

// Question type, size, format, complexity, only x, then the eight scenarios.
const Values kDefaults = {0, 4, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};

std::unique_ptr<S> makeTopic()
{
    return std::unique_ptr<S>(static_cast<S*>(createTopic("MEqSystemWordsGenerator").release()));
}

Values withScenarios(Values v, std::initializer_list<int> on)
{
    for (int s = 1; s <= 8; ++s)
        v[static_cast<size_t>(S::optScenario1 + s - 1)] = 0;
    for (int s : on)
        v[static_cast<size_t>(S::optScenario1 + s - 1)] = 1;
    return v;
}

void setOptions(S& g, const Values& values)
{
    g.options = values;
    g.optionsToDialog();
}

std::unique_ptr<MExpQuestion> generate(S& g)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(g.generateQuestion()));
}

QByteArray withTopicPart(S& g, const Values& words)
{
    QByteArray bytes = storeSet(g);
    bytes.chop(4 * (1 + S::optionCount));
    QDataStream out(&bytes, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    for (qint32 w : words)
        out << w;
    return bytes;
}

std::unique_ptr<S> loadTopic(const QByteArray& bytes)
{
    return std::unique_ptr<S>(static_cast<S*>(loadSet("MEqSystemWordsGenerator", bytes).release()));
}

bool isWhole(double r)
{
    return std::fabs(r - std::round(r)) < 1e-9;
}

class EqSystemWords : public ::testing::Test
{
protected:
    void SetUp() override { seedRandom(4242); }
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_F(EqSystemWords, IdentityDefaultsAndPresets)
{
    auto g = makeTopic();
    EXPECT_EQ(g->options, kDefaults);
    EXPECT_EQ(g->description, CString("Systems of Equations Word Problems"));
    EXPECT_TRUE(g->directions.isEmpty());
    MClassicOptions* d = g->classicDialog();
    EXPECT_EQ(d->windowTitle(), QString("Systems of Equations Word Problems"));
    d->setValue(S::optMultipleChoice, 1);
    d->setValue(S::optOnlyX, 1);
    d->setEasyOptions();
    EXPECT_EQ(d->values, (Values{1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
    d->setMediumOptions();
    EXPECT_EQ(d->values, (Values{1, 3, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
    d->setHardOptions();
    EXPECT_EQ(d->values, (Values{1, 5, 0, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(EqSystemWords, SizeBoundAndRangeLabel)
{
    const int positions[] = {0, 1, 4, 7, 8, 9, 10, -1};
    const int bounds[] = {6, 8, 14, 20, 50, 100, 13, 13};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(S::sizeBoundOf(positions[i]), bounds[i]) << positions[i];
    auto g = makeTopic();
    Values v = kDefaults;
    v[S::optNumberSize] = 8;
    setOptions(*g, v);
    MClassicOptions* d = g->classicDialog();
    d->updateData(false);
    d->optionsChanged();
    auto* label = d->findChild<QLabel*>("rangeLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QString("50"));
}

// Which of the scenarios 1, 2, 6, 7, 8 survive each format and complexity.
TEST_F(EqSystemWords, DialogRuleSwitchesScenariosOff)
{
    struct Case
    {
        qint32 format, complexity;
        bool s1, s6, s7, s8;
    };
    const Case cases[] = {
        {0, 0, true, true, false, false},  {0, 1, false, true, true, true},
        {0, 2, false, true, true, false},  {0, 3, true, true, true, true},
        {1, 0, true, false, false, false}, {1, 1, false, false, true, false},
        {1, 3, true, false, true, false},
    };
    auto g = makeTopic();
    auto* d = static_cast<MEqSystemWordsOptions*>(g->classicDialog());
    for (const Case& c : cases) {
        Values v = kDefaults;
        v[S::optNumberFormat] = c.format;
        v[S::optComplexity] = c.complexity;
        setOptions(*g, v);
        d->updateData(false);
        d->updateControls();
        const std::string at = std::to_string(c.format) + "/" + std::to_string(c.complexity);
        auto* box1 = d->findChild<QAbstractButton*>("IDC_SCENARIO1");
        auto* box6 = d->findChild<QAbstractButton*>("IDC_SCENARIO6");
        ASSERT_TRUE(box1 && box6);
        EXPECT_EQ(box1->isEnabled(), c.s1) << at;
        EXPECT_EQ(box1->isChecked(), c.s1) << at;
        EXPECT_EQ(box6->isEnabled(), c.s6) << at;
        EXPECT_EQ(d->value(S::optScenario1), c.s1 ? 1 : 0) << at;
        EXPECT_EQ(d->value(S::optScenario1 + 1), c.s1 ? 1 : 0) << at;
        EXPECT_EQ(d->value(S::optScenario1 + 5), c.s6 ? 1 : 0) << at;
        EXPECT_EQ(d->value(S::optScenario1 + 6), c.s7 ? 1 : 0) << at;
        EXPECT_EQ(d->value(S::optScenario8), c.s8 ? 1 : 0) << at;
        EXPECT_EQ(d->value(S::optScenario1 + 2), 1) << at;
    }
    // Nothing left on: the school fundraiser is switched on, box and value.
    setOptions(*g, withScenarios(kDefaults, {1, 2}));
    d->updateData(false);
    d->updateControls();
    EXPECT_EQ(d->values, withScenarios(kDefaults, {3}));
    EXPECT_TRUE(d->findChild<QAbstractButton*>("IDC_SCENARIO3")->isChecked());
}

// Stored options that leave no scenario would make the scenario draw spin;
// loading applies the dialog's rule.
TEST_F(EqSystemWords, StoredOptionsGetTheDialogRule)
{
    auto g = makeTopic();
    auto stored = [&](const Values& v) {
        Values words{1};
        words.insert(words.end(), v.begin(), v.end());
        return loadTopic(withTopicPart(*g, words));
    };
    {
        WarningCatcher warnings;
        auto loaded = stored(withScenarios(kDefaults, {}));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->options, withScenarios(kDefaults, {3}));
        EXPECT_EQ(loaded->classicDialog()->values, loaded->options);
        EXPECT_FALSE(warnings.lines().isEmpty());
    }
    Values decimals = withScenarios(kDefaults, {6, 8});
    decimals[S::optNumberFormat] = 1;
    auto loaded = stored(decimals);
    ASSERT_TRUE(loaded);
    // The ruled-out switches stay as stored; the draw and the dialog skip them.
    Values expected = withScenarios(kDefaults, {3, 6, 8});
    expected[S::optNumberFormat] = 1;
    EXPECT_EQ(loaded->options, expected);
    // Untouched when the dialog could have produced them.
    auto fine = stored(withScenarios(kDefaults, {4, 7}));
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->options, withScenarios(kDefaults, {4, 7}));
}

TEST_F(EqSystemWords, BadStoredOptions)
{
    auto g = makeTopic();
    Values outOfRange{1};
    outOfRange.insert(outOfRange.end(), kDefaults.begin(), kDefaults.end());
    outOfRange[1 + S::optComplexity] = 7;
    outOfRange[1 + S::optNumberSize] = -3;
    auto loaded = loadTopic(withTopicPart(*g, outOfRange));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->options, kDefaults);
    Values newer = outOfRange;
    newer[0] = 2;
    EXPECT_FALSE(loadTopic(withTopicPart(*g, newer)));
    EXPECT_FALSE(loadTopic(withTopicPart(*g, {1, 0, 4, 0})));
}

// A working copy with no scenario (or only ruled-out ones) still generates,
// through the same rule.
TEST_F(EqSystemWords, WorkingCopyWithoutScenarioStillGenerates)
{
    auto g = makeTopic();
    Values onlyRuledOut = withScenarios(kDefaults, {8});
    onlyRuledOut[S::optNumberFormat] = 1;
    for (const Values& v : {withScenarios(kDefaults, {}), onlyRuledOut}) {
        setOptions(*g, v);
        for (int n = 0; n < 5; ++n) {
            auto q = generate(*g);
            ASSERT_TRUE(q);
            EXPECT_EQ(g->scenario, 3);
        }
    }
}

// Elimination needs exactly the chosen work, and the system has one solution
// that is the answer.
TEST_F(EqSystemWords, CoefficientsFollowTheComplexity)
{
    auto g = makeTopic();
    for (qint32 complexity = 0; complexity <= 2; ++complexity) {
        Values v = withScenarios(kDefaults, {3, 4, 5, 6});
        v[S::optComplexity] = complexity;
        v[S::optNumberSize] = 3;
        setOptions(*g, v);
        for (int n = 0; n < 60; ++n) {
            ASSERT_TRUE(generate(*g));
            const double a1 = g->coefX1, b1 = g->coefY1, a2 = g->coefX2, b2 = g->coefY2;
            for (double c : {a1, b1, a2, b2}) {
                EXPECT_GE(c, 1);
                EXPECT_LE(c, 12);
            }
            EXPECT_NE(a1 * b2, a2 * b1);
            EXPECT_NEAR(g->constant1, a1 * g->x + b1 * g->y, 1e-9);
            EXPECT_NEAR(g->constant2, a2 * g->x + b2 * g->y, 1e-9);
            if (complexity == 0) {
                EXPECT_TRUE(a1 == a2 || b1 == b2);
            } else if (complexity == 1) {
                auto multiple = [](double p, double q) {
                    return (isWhole(p / q) && p / q >= 2) || (isWhole(q / p) && q / p >= 2);
                };
                EXPECT_TRUE(multiple(a1, a2) || multiple(b1, b2))
                    << a1 << " " << b1 << " " << a2 << " " << b2;
                EXPECT_TRUE(a1 != a2 && b1 != b2);
            } else {
                EXPECT_TRUE(a1 != 1 && a2 != 1 && b1 != 1 && b2 != 1);
                EXPECT_FALSE(isWhole(a1 / a2) || isWhole(a2 / a1) || isWhole(b1 / b2) || isWhole(b2 / b1));
            }
        }
    }
}

TEST_F(EqSystemWords, ScenarioNumbers)
{
    auto g = makeTopic();
    Values v = kDefaults;
    v[S::optComplexity] = S::anyComplexity;
    v[S::optNumberSize] = 0;
    setOptions(*g, v);
    int seen[9] = {};
    for (int n = 0; n < 400; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        ++seen[g->scenario];
        const CString& text = g->questionText;
        EXPECT_TRUE(text.endsWith("?") || text.endsWith(".")) << text.constData();
        EXPECT_NE(g->personName, g->personName2);
        EXPECT_EQ(q->signatureParams[3], g->complexity * 100 + g->scenario);
        EXPECT_EQ(q->signatureParams[4], roundToInt(g->x * 1000));
        switch (g->scenario) {
        case 1:
            EXPECT_LT(g->x, g->y);
            EXPECT_GE(g->x, 3);
            EXPECT_LE(g->y, 6);
            break;
        case 2:
            EXPECT_GT(g->x, g->y);
            if (g->label1 == CString("Boat:")) {
                EXPECT_LE(g->x, 6);
                EXPECT_GE(g->y, 4);
            }
            break;
        case 3:
            EXPECT_LE(g->x, g->y);
            EXPECT_TRUE(g->firstIsMoney && g->secondIsMoney);
            break;
        case 7:
            EXPECT_GT(g->x, g->y);
            break;
        case 8:
            EXPECT_GE(g->x, 10);
            EXPECT_LE(g->x, 98);
            EXPECT_NE(static_cast<int>(g->x) / 10, static_cast<int>(g->x) % 10);
            break;
        default:
            break;
        }
    }
    for (int s = 1; s <= 8; ++s)
        EXPECT_GT(seen[s], 0) << s;
}

TEST_F(EqSystemWords, AnswerTexts)
{
    auto g = makeTopic();
    setOptions(*g, kDefaults);
    g->scenario = 1;
    EXPECT_EQ(g->answerText(7, 12).plainText(), CString("7 and 12"));
    g->scenario = 2;
    g->unit1 = g->unit2 = "km/h";
    g->label1 = "Boat:";
    g->label2 = "Current:";
    EXPECT_EQ(g->answerText(25, 5).plainText(), CString("Boat: 25\xC2\xA0km/h, Current: 5\xC2\xA0km/h"));
    g->scenario = 3;
    g->unit1 = g->unit2 = "";
    g->firstIsMoney = g->secondIsMoney = true;
    g->label1 = "cherry pie:";
    g->label2 = "blackberry pie:";
    EXPECT_EQ(g->answerText(4, 6.5).plainText(), CString("cherry pie: $4, blackberry pie: $6.50"));
    g->scenario = 8;
    g->firstIsMoney = g->secondIsMoney = false;
    EXPECT_EQ(g->answerText(47, 0).plainText(), CString("47"));
    Values onlyX = kDefaults;
    onlyX[S::optOnlyX] = 1;
    setOptions(*g, onlyX);
    g->scenario = 3;
    g->firstIsMoney = true;
    EXPECT_EQ(g->answerText(4, 6.5).plainText(), CString("$4"));
}

TEST_F(EqSystemWords, OnlyOneValueAsksForTheFirst)
{
    auto g = makeTopic();
    Values v = withScenarios(kDefaults, {3});
    v[S::optOnlyX] = 1;
    setOptions(*g, v);
    for (int n = 0; n < 20; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        const CString& text = g->questionText;
        const CString item = g->label1.left(g->label1.getLength() - 1);
        EXPECT_TRUE(text.endsWith((CString("Find the cost of one ") + item + ".").constData()) ||
                    text.endsWith((CString("How much does one ") + item + " cost?").constData()))
            << text.constData();
        EXPECT_EQ(q->choiceText(q->correctChoice()).find(","), -1);
    }
}

TEST_F(EqSystemWords, TicketProblemOpensWithThePossessive)
{
    auto g = makeTopic();
    setOptions(*g, withScenarios(kDefaults, {5}));
    int possessives = 0;
    for (int n = 0; n < 200 && possessives < 10; ++n) {
        ASSERT_TRUE(generate(*g));
        if (g->questionText.startsWith("The school that"))
            continue;
        ++possessives;
        const CString& name = g->personName;
        const CString mark = name.endsWith("s") ? CString("' school") : CString("'s school");
        EXPECT_TRUE(g->questionText.startsWith((name + mark).constData())) << g->questionText.constData();
    }
    EXPECT_GT(possessives, 0);
}

// Four distinct wrong choices; a digit-reversal choice is a number from 12
// to 98.
TEST_F(EqSystemWords, WrongChoices)
{
    auto g = makeTopic();
    Values v = withScenarios(kDefaults, {3, 4, 5, 6, 8});
    v[S::optMultipleChoice] = 1;
    setOptions(*g, v);
    for (int n = 0; n < 60; ++n) {
        auto q = generate(*g);
        ASSERT_TRUE(q);
        for (int i = 0; i < 5; ++i) {
            for (int j = i + 1; j < 5; ++j)
                EXPECT_NE(q->choiceText(i), q->choiceText(j));
            if (g->scenario == 8) {
                const int value = std::atoi(q->choiceText(i).constData());
                EXPECT_GE(value, 10);
                EXPECT_LE(value, 98);
                if (i != q->correctChoice()) {
                    EXPECT_GE(value, 12);
                }
            }
        }
    }
}

} // namespace
