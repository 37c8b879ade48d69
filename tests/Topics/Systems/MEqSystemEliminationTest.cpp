// Systems by elimination: the stored form and presets, the elimination step
// each complexity demands, the bounds of the numbers and the answers of the
// special cases.

#include <algorithm>
#include <cstdlib>
#include <set>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/Systems/MEqSystemElimination.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEqSystemEliminationGenerator, oracle::checkLinearSystem);

namespace {

using G = MEqSystemEliminationGenerator;

class Elimination : public TopicFixture<G>
{
protected:
    Elimination() : TopicFixture("MEqSystemEliminationGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

TEST_F(Elimination, StoresSixIntsAfterSchemaOne)
{
    EXPECT_EQ(storedTrailingInts(*set, 7), (std::vector<qint32>{1, 0, 2, 3, 0, 1, 0}));
    EXPECT_EQ(set->description, CString("Solving Systems of Equations by Elimination"));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
}

TEST_F(Elimination, PresetsKeepTheTypeAndXOnly)
{
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setValue(G::optXOnly, 1);
    struct Row
    {
        void (MClassicOptions::*preset)();
        std::vector<qint32> values;
    };
    const Row rows[] = {
        {&MClassicOptions::setEasyOptions, {1, 0, 1, 1, 0, 0}},
        {&MClassicOptions::setMediumOptions, {1, 2, 3, 1, 1, 0}},
        {&MClassicOptions::setHardOptions, {1, 3, 4, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        (dialog().*row.preset)();
        EXPECT_EQ(dialog().values, row.values);
    }
}

TEST_F(Elimination, SliderTableAndItsLabel)
{
    const int bounds[] = {4, 6, 8, 10, 12, 14, 20, 50, 100};
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(G::numberSizeBound(p), bounds[p]);
    EXPECT_EQ(G::numberSizeBound(9), 13);
    EXPECT_EQ(G::numberSizeBound(-1), 13);
    dialog().setValue(G::optNumberSize, 6);
    dialog().updateData(false);
    dialog().optionsChanged();
    auto* label = dialog().findChild<QLabel*>(QStringLiteral("rangeLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("±20"));
}

bool sameUpToSign(int p, int q, int u, int v)
{
    const std::multiset<int> a{std::abs(p), std::abs(q)};
    const std::multiset<int> b{u, v};
    return a == b;
}

// With N = 4 and both equations to multiply, each variable's two coefficients
// are 2 and 3 or 3 and 4 up to sign; every constant stays within 3N.
TEST_F(Elimination, SmallestBoundMultiplyBoth)
{
    dialog().setValue(G::optNumberSize, 0);
    dialog().setValue(G::optComplexity, G::multiplyBoth);
    dialog().setValue(G::optIncludeSpecial, 0);
    for (int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        const qint32* s = q->signatureParams;
        for (int pair : {0, 1}) {
            const int u = s[pair], v = s[3 + pair];
            EXPECT_TRUE(sameUpToSign(u, v, 2, 3) || sameUpToSign(u, v, 3, 4))
                << seed << ": " << u << ", " << v;
        }
        EXPECT_LE(std::abs(s[2]), 12);
        EXPECT_LE(std::abs(s[5]), 12);
        EXPECT_NE(s[0] * s[4], s[1] * s[3]);
    }
}

// Each complexity asks for its own step: the x or y coefficients are opposite
// (adding), equal (subtracting) or one a multiple of the other.
TEST_F(Elimination, ComplexityDecidesTheStep)
{
    dialog().setValue(G::optIncludeSpecial, 0);
    for (int complexity : {G::addOnly, G::subtractOnly, G::multiplyOne}) {
        dialog().setValue(G::optComplexity, complexity);
        for (int seed = 0; seed < 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const qint32* s = q->signatureParams;
            const auto holds = [&](int u, int v) {
                if (complexity == G::addOnly)
                    return u == -v;
                if (complexity == G::subtractOnly)
                    return u == v;
                return u % v == 0 || v % u == 0;
            };
            EXPECT_TRUE(holds(s[0], s[3]) || holds(s[1], s[4])) << complexity << " seed " << seed;
        }
    }
}

TEST_F(Elimination, SpecialCasesAnswerWithTheirTexts)
{
    dialog().setValue(G::optXOnly, 1);
    dialog().setValue(G::optMultipleChoice, 1);
    int specials = 0;
    for (int seed = 0; seed < 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MMathObject& key = *q->choiceList(q->correctChoice()).itemAt(0);
        const qint32* s = q->signatureParams;
        if (s[0] * s[4] == s[1] * s[3]) {
            ++specials;
            ASSERT_EQ(key.kind(), MMathObject::kindText);
        } else {
            EXPECT_EQ(key.kind(), MMathObject::kindExpression) << "x alone";
        }
        for (int i = 0; i < q->numChoices; ++i) {
            const int kind = q->choiceList(i).itemAt(0)->kind();
            EXPECT_TRUE(kind == MMathObject::kindText || kind == MMathObject::kindExpression);
        }
    }
    EXPECT_GT(specials, 15);
    EXPECT_LT(specials, 80);
    EXPECT_EQ(set->directions,
              CString("Use elimination to find the x-coordinate of the solution to each system."));
}

// Two multiples of one line have constants that are multiples of one sum, so
// with large multipliers hardly one solution in a hundred keeps them within
// 3N: the special cases are still made every time at the largest size, with
// the key that the constants give.
TEST_F(Elimination, SpecialCasesAreMadeAtTheLargestSize)
{
    const int n = G::numberSizeBound(8);
    for (int complexity : {G::addOnly, G::multiplyOne, G::multiplyBoth}) {
        SCOPED_TRACE(testing::Message() << "complexity " << complexity);
        dialog().setHardOptions();
        dialog().setValue(G::optComplexity, complexity);
        dialog().setValue(G::optNumberSize, 8);
        int parallel = 0;
        int same = 0;
        for (int seed = 0; seed < 400; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q) << "seed " << seed;
            const qint32* s = q->signatureParams;
            EXPECT_LE(std::abs(s[2]), 3 * n);
            EXPECT_LE(std::abs(s[5]), 3 * n);
            if (s[0] * s[4] != s[1] * s[3])
                continue;
            const bool consistent = s[0] * s[5] == s[3] * s[2] && s[1] * s[5] == s[4] * s[2];
            (consistent ? same : parallel) += 1;
            const CString key = q->choiceList(q->correctChoice()).plainText();
            EXPECT_EQ(key, CString(consistent ? "Infinite number of solutions" : "No solution")) << seed;
        }
        EXPECT_GT(parallel, 15);
        EXPECT_GT(same, 15);
    }
}

// At the largest size a solution drawn over [-N, N] keeps both constants
// within 3N hardly once in a thousand draws; every question is made all the
// same. With these options and seed one of twenty questions gave up.
TEST_F(Elimination, SystemsAreMadeAtTheLargestSize)
{
    dialog().setValue(G::optMultipleChoice, 0);
    dialog().setValue(G::optComplexity, G::multiplyOne);
    dialog().setValue(G::optNumberSize, 8);
    dialog().setValue(G::optXOnly, 0);
    dialog().setValue(G::optIncludeSpecial, 1);
    dialog().setValue(G::optArrangeTerms, 0);
    seedRandom(37278273);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MQuestion> q(set->makeQuestion());
        EXPECT_TRUE(q) << "question " << n;
    }
}

// A working copy with a complexity the dialog cannot give draws as the
// default does, so a special-case key still stands for parallel or equal lines.
TEST_F(Elimination, UnknownComplexityKeepsEveryKeyTrue)
{
    dialog().setValue(G::optComplexity, 7);
    for (int seed = 0; seed < 150; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32* s = q->signatureParams;
        const bool text = q->choiceList(q->correctChoice()).itemAt(0)->kind() == MMathObject::kindText;
        EXPECT_EQ(text, s[0] * s[4] == s[1] * s[3]) << seed;
    }
}

} // namespace
