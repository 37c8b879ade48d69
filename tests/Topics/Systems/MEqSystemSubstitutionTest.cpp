// Systems by substitution: the dialog's rule on special cases, equations
// solved for y, the coefficients of +1 each complexity allows, the horizontal
// line and the special systems.

#include <cstdlib>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Systems/MEqSystemSubstitution.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEqSystemSubstitutionGenerator, oracle::checkLinearSystem);

namespace {

using G = MEqSystemSubstitutionGenerator;

class Substitution : public TopicFixture<G>
{
protected:
    Substitution() : TopicFixture("MEqSystemSubstitutionGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

bool isSpecial(const qint32* s)
{
    return s[0] * s[4] == s[1] * s[3];
}

TEST_F(Substitution, StoredDefaultsAndPresets)
{
    EXPECT_EQ(storedTrailingInts(*set, 7), (std::vector<qint32>{1, 0, 2, 2, 0, 1, 1}));
    dialog().setValue(G::optXOnly, 1);
    dialog().setValue(G::optIncludeHorizontal, 0);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{0, 0, 0, 1, 0, 1}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{0, 2, 2, 1, 1, 1}));
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{0, 3, 2, 1, 1, 1}));
}

TEST_F(Substitution, BothSolvedTurnsSpecialCasesOff)
{
    auto* box = dialog().findChild<QCheckBox*>(QStringLiteral("IDC_INCLUDESPECIAL"));
    ASSERT_NE(box, nullptr);
    dialog().setValue(G::optComplexity, G::bothSolved);
    dialog().updateData(false);
    dialog().optionsChanged();
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(dialog().value(G::optIncludeSpecial), 0);
    dialog().setValue(G::optComplexity, G::oneSolved);
    dialog().updateData(false);
    dialog().optionsChanged();
    EXPECT_TRUE(box->isEnabled());
}

// Even with the flag on in the working copy (as a stored set may have it),
// both equations are shown solved for y and no system is special.
TEST_F(Substitution, BothSolvedShowsYEquationsAndNoSpecialCase)
{
    dialog().setValue(G::optComplexity, G::bothSolved);
    dialog().setValue(G::optIncludeSpecial, 1);
    for (int seed = 0; seed < 150; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_FALSE(isSpecial(q->signatureParams)) << seed;
        const MVerticalList& stack = *q->body.itemAt(0)->payload<MVerticalList>();
        ASSERT_EQ(stack.lineCount(), 2);
        for (int line = 0; line < 2; ++line) {
            const MEquation& e = *stack.lineAt(line)->itemAt(0)->payload<MEquation>();
            EXPECT_TRUE(e.left() == MExpression("y")) << seed << ": " << e.description().constData();
        }
    }
}

// No coefficient is +1 unless it is the y of the horizontal first line; -1 occurs.
TEST_F(Substitution, NoneSolvedHasNoCoefficientOne)
{
    dialog().setValue(G::optComplexity, G::noneSolved);
    dialog().setValue(G::optIncludeSpecial, 0);
    int minusOnes = 0;
    int horizontals = 0;
    for (int seed = 0; seed < 400; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32* s = q->signatureParams;
        const bool horizontal = s[0] == 0 && s[1] == 1;
        horizontals += horizontal;
        for (int i : {0, 1, 3, 4}) {
            if (!(horizontal && i == 1)) {
                EXPECT_NE(s[i], 1) << seed;
            }
            minusOnes += s[i] == -1;
        }
        EXPECT_NE(s[3], 0) << "the horizontal line is only ever the first";
    }
    EXPECT_GT(minusOnes, 0);
    EXPECT_GT(horizontals, 10);
    EXPECT_LT(horizontals, 70);
}

// Special systems: k times the first line, k in {-3, -2, -1, 2, 3}; with no
// solution both constants lie in [-N, N] and the second is not k c.
TEST_F(Substitution, SpecialSystemsAreMultiplesOfTheFirstLine)
{
    dialog().setValue(G::optComplexity, G::coefficientOne);
    dialog().setValue(G::optNumberSize, 0);
    int specials = 0;
    for (int seed = 0; seed < 600; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32* s = q->signatureParams;
        if (!isSpecial(s))
            continue;
        ++specials;
        EXPECT_FALSE(s[0] == 0 && s[1] == 1) << "a horizontal first line is never special";
        const int k = s[0] != 0 ? s[3] / s[0] : s[4] / s[1];
        EXPECT_TRUE(k == -3 || k == -2 || k == -1 || k == 2 || k == 3) << k;
        EXPECT_EQ(s[3], k * s[0]);
        EXPECT_EQ(s[4], k * s[1]);
        const MMathObject& key = *q->choiceList(q->correctChoice()).itemAt(0);
        ASSERT_EQ(key.kind(), MMathObject::kindText);
        if (*key.payload<CString>() == CString("No solution")) {
            EXPECT_LE(std::abs(s[2]), 4);
            EXPECT_LE(std::abs(s[5]), 4);
            EXPECT_NE(s[5], k * s[2]);
        } else {
            EXPECT_EQ(s[5], k * s[2]);
        }
    }
    EXPECT_GT(specials, 30);
}

} // namespace
