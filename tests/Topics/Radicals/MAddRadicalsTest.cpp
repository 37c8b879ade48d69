// Adding and subtracting radicals: the option table and its older schemas,
// the presets and the dialog's rule, the indexes and signs of the radicals,
// like terms, radicals in simplest form and the signature.

#include <cmath>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Radicals/MAddRadicals.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MAddRadicalsGenerator, oracle::checkSimplifiedRadical);

namespace {

using G = MAddRadicalsGenerator;

class AddRadicals : public ClassicTopicFixture<G>
{
protected:
    AddRadicals() : ClassicTopicFixture<G>("MAddRadicalsGenerator") {}
    static int count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(AddRadicals, DefaultsPresetsAndTexts)
{
    EXPECT_EQ(set->options, (Options{0, 4, 1, 1, 0, 0, 0}));
    EXPECT_EQ(set->directions, CString("Simplify."));
    EXPECT_EQ(set->description, CString("Adding and Subtracting Radicals"));
    EXPECT_EQ(set->m_nSpaceTrailing, 680);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Adding and Subtracting Radicals"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 6, 0, 1, 1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 4, 1, 1, 0, 2, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 5, 2, 1, 0, 1, 1}));
}

TEST_F(AddRadicals, SquareRootsOnlyClearAndDisableTheMixBox)
{
    EXPECT_EQ(afterChange({0, 7, 1, 1, 0, 0, 1}), (Options{0, 7, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(enabled("IDC_MIX"));
    EXPECT_EQ(set->classicDialog()->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                                "15"));
    EXPECT_EQ(afterChange({0, 7, 1, 1, 0, 1, 1}), (Options{0, 7, 1, 1, 0, 1, 1}));
    EXPECT_TRUE(enabled("IDC_MIX"));
}

TEST(AddRadicalsRecords, OlderSchemasLoadWithSquareRootsUnmixedAndNewerOnesAreRefused)
{
    struct Case
    {
        qint32 schema;
        std::vector<qint32> stored;
        std::vector<qint32> expected;
    };
    const std::vector<Case> cases = {
        {0, {1, 6, 0, 1, 1}, {1, 6, 0, 1, 1, 0, 0}},
        {1, {0, 3, 2, 0, 0}, {0, 3, 2, 0, 0, 0, 0}},
        {2, {1, 5, 2, 1, 0, 1, 1}, {1, 5, 2, 1, 0, 1, 1}},
        {2, {0, 11, 3, 1, 0, 5, 0}, {0, 4, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        expectStoredRecordLoads("MAddRadicalsGenerator", c.schema, c.stored, c.expected);
    }
    EXPECT_TRUE(refusesAsFutureVersion("MAddRadicalsGenerator", 3));
}

TEST_F(AddRadicals, IndexesFollowTheTypeAndOnlyOddRootsHoldNegatives)
{
    for (int type : {0, 1, 2}) {
        use({0, 6, 2, 1, 0, type, type == 0 ? 0 : 1});
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const std::string body = text(q->body);
            if (type == 0) {
                EXPECT_EQ(count(body, "root("), count(body, "root(2,")) << body;
            }
            if (type == 1) {
                EXPECT_EQ(count(body, "root(2,"), 0) << body;
            }
            for (const char* even : {"root(2,-", "root(4,-", "root(6,-"}) {
                EXPECT_EQ(body.find(even), std::string::npos) << body;
            }
        }
    }
}

TEST_F(AddRadicals, LikeTermsCombineIntoOneRadicalAndTwoRadicalsLeaveTheLastIntsZero)
{
    use({0, 6, 0, 1, 1, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_LE(count(text(q->choiceList(q->correctChoice())), "root("), 1) << text(q->body);
        EXPECT_EQ(q->signatureParams[4], 0);
        EXPECT_EQ(q->signatureParams[5], 0);
        EXPECT_EQ(q->workSpaceHeight, 680);
        // The two radicals that the sum leaves out are still built.
        EXPECT_TRUE(set->term3.isValid());
        EXPECT_TRUE(set->term4.isValid());
    }
}

} // namespace

namespace {

// A radical whose index a power of its radicand shares (the sixth root of 8
// is the square root of 2, the fourth root of 9 the square root of 3).
bool indexReduces(const MExpression& e)
{
    if (e.kind == MExpression::kindRoot && e.childCount() == 2) {
        int index = 0, radicand = 0;
        if (isIntegerConstant(*e.child(0), &index) && isIntegerConstant(*e.child(1), &radicand)) {
            for (int p = 2; p <= index; ++p) {
                const int root = static_cast<int>(std::lround(std::pow(radicand, 1.0 / p)));
                if (index % p == 0 && std::lround(std::pow(root, p)) == radicand)
                    return true;
            }
        }
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (indexReduces(*e.child(k)))
            return true;
    }
    return false;
}

// Higher roots, mixed or not: every radical of the key is in simplest form,
// so like radicals are combined (10 ⁶√8 - 12√2 is -2√2).
TEST_F(AddRadicals, KeysOfHigherRootsKeepNoIndexThatReduces)
{
    for (int mix : {0, 1}) {
        for (int type : {1, 2}) {
            use({0, 6, 2, 1, 0, type, mix});
            for (int seed = 1; seed <= 150; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const MExpression* key = q->choiceList(q->correctChoice()).singleExpression();
                ASSERT_TRUE(key);
                EXPECT_FALSE(indexReduces(*key))
                    << "seed " << seed << ": " << text(q->choiceList(q->correctChoice()));
                EXPECT_EQ(oracle::uncombinedLikeTerms(*key), "") << "seed " << seed;
            }
        }
    }
}

} // namespace
