// The discriminant: the record and presets, the texts each directions kind
// writes, the three count words, the coefficient bounds and the targets of
// the draw, with the rare equations of one real solution at every size.

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Topics/Quadratics/MDescriminant.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MDescriminantGenerator, oracle::checkDiscriminant);

namespace {

using G = MDescriminantGenerator;

long long discriminant(const MQuestion& q)
{
    const long long a = q.signatureParams[0], b = q.signatureParams[1], c = q.signatureParams[2];
    return b * b - 4 * a * c;
}

bool perfectSquare(long long d)
{
    const long long r = std::llround(std::sqrt(static_cast<double>(d)));
    return d >= 0 && r * r == d;
}

class Discriminant : public TopicFixture<G>
{
protected:
    Discriminant() : TopicFixture<G>("MDescriminantGenerator") {}
    // Field order: multiple choice, size, directions, equation form, classify.
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(Discriminant, DefaultsPresetsAndTheStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 2, 1, 0}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Using the Discriminant"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Using the Discriminant"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 2, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 5, 2, 3, 1}));
    const int bounds[] = {4, 6, 8, 10, 12, 14, 16, 20, 50, 100};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(G::numberSizeBound(position), bounds[position]);
    EXPECT_EQ(G::numberSizeBound(10), 13);
    use({0, 8, 2, 1, 0});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("50"));

    use({1, 4, 1, 3, 1});
    EXPECT_EQ(storedTrailingInts(*set, 6), (std::vector<qint32>{1, 1, 4, 1, 3, 1}));
    EXPECT_FALSE(loadSet("MDescriminantGenerator", withTopicPart(*set, 5, {2, 1, 4, 1, 3, 1})));
}

TEST_F(Discriminant, EachDirectionsKindWritesItsTexts)
{
    const char* prompts[] = {"Find the discriminant: ", "State the number of real solutions: ",
                             "Find the discriminant & state the number and type of solutions: "};
    const char* titles[] = {"Finding the Discriminant",
                            "Using the Discriminant to Find the Number of Real Solutions",
                            "Finding the Discriminant, Number, and Types of Solutions"};
    const char* directions[] = {
        "Find the value of the discriminant of each quadratic equation.",
        "Use the discriminant to determine the number of real solutions to each equation.",
        "Find the discriminant of each quadratic equation then state the number and type of solutions."};
    for (int kind = 0; kind < 3; ++kind) {
        use({1, 3, kind, 1, 0});
        auto q = make(kind + 1);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(prompts[kind]));
        EXPECT_EQ(set->directions, CString(directions[kind]));
        EXPECT_EQ(set->description, CString(titles[kind]));
        EXPECT_EQ(q->questionKindCode, G::kindCode);
    }
}

// Counting questions offer None, One and Two only, at most three shown.
TEST_F(Discriminant, CountingOffersTheThreeWords)
{
    use({1, 3, 1, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 3);
        EXPECT_LE(q->numChoicesShown, 3);
        EXPECT_EQ(q->numChoicesShown, std::min(preferenceNumChoices(), 3));
        std::string words;
        for (int i = 0; i < 3; ++i)
            words += std::string(q->choiceList(i).plainText().constData()) + " ";
        for (const char* word : {"None ", "One ", "Two "})
            EXPECT_NE(words.find(word), std::string::npos) << words;
        const long long d = discriminant(*q);
        const std::string key = q->choiceList(q->correctChoice()).plainText().constData();
        EXPECT_EQ(key, d < 0 ? "None" : (d == 0 ? "One" : "Two"));
    }
}

// a is never 0, b and c never both; the bound follows the slider; without
// the rational classification no question is drawn for two irrational
// solutions.
TEST_F(Discriminant, CoefficientsAndTargets)
{
    for (int position : {0, 9}) {
        const int bound = G::numberSizeBound(position);
        use({0, position, 0, 0, 0});
        for (int seed = 1; seed <= 100; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int a = q->signatureParams[0], b = q->signatureParams[1], c = q->signatureParams[2];
            EXPECT_NE(a, 0);
            EXPECT_FALSE(b == 0 && c == 0);
            EXPECT_TRUE(std::abs(a) <= bound && std::abs(b) <= bound && std::abs(c) <= bound);
            EXPECT_EQ(q->signatureParams[3], 0);
        }
    }
    for (int classify : {0, 1}) {
        use({0, 3, 2, 2, classify});
        int irrational = 0;
        for (int seed = 1; seed <= 120; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const long long d = discriminant(*q);
            irrational += d > 0 && !perfectSquare(d) ? 1 : 0;
            const std::string key = q->choiceList(q->correctChoice()).plainText().constData();
            EXPECT_EQ(key.find(classify ? "real" : "rational"), std::string::npos) << key;
        }
        if (classify == 0) {
            EXPECT_EQ(irrational, 0);
        } else {
            EXPECT_GT(irrational, 10);
        }
    }
}

// One real solution needs b² = 4ac, which hardly one random triple in ten
// thousand has at the largest size: such questions are still made every
// time, at every size, and at the smallest size every one of the sixteen
// such equations within ±4 turns up.
TEST_F(Discriminant, OneRealSolutionIsMadeAtEverySize)
{
    for (int position : {0, 9}) {
        SCOPED_TRACE(testing::Message() << "slider " << position);
        const int bound = G::numberSizeBound(position);
        use({1, position, 1, 0, 0});
        std::set<std::vector<int>> doubleRoots;
        int oneSolution = 0;
        const int count = 600;
        for (int seed = 1; seed <= count; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << "seed " << seed;
            const int a = q->signatureParams[0], b = q->signatureParams[1], c = q->signatureParams[2];
            ASSERT_TRUE(a != 0 && (b != 0 || c != 0) && std::abs(a) <= bound && std::abs(b) <= bound &&
                        std::abs(c) <= bound)
                << a << " " << b << " " << c;
            if (discriminant(*q) == 0) {
                ++oneSolution;
                doubleRoots.insert({a, b, c});
            }
        }
        EXPECT_GT(oneSolution, count / 4);
        EXPECT_LT(oneSolution, count * 5 / 12);
        if (position == 0) {
            EXPECT_EQ(doubleRoots.size(), 16u);
        }
    }
    use({1, 9, 2, 3, 1});
    for (int seed = 1; seed <= 100; ++seed)
        EXPECT_TRUE(make(seed)) << "seed " << seed;
}

} // namespace
