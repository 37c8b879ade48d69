// Decimal degrees and degrees-minutes-seconds: the stored record with its two
// one-byte flags, the presets, the texts of each conversion, the forms of
// the angle (en dash below 0°, 9-second steps) and the wrong choices, which
// keep the whole degrees and their sign.

#include <cmath>
#include <regex>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MDegreesMinutesSeconds.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MDegreesMinutesSecondsGenerator, oracle::checkDmsConversion);

namespace {

using G = MDegreesMinutesSecondsGenerator;

class DegreesMinutesSeconds : public TopicFixture<G>
{
protected:
    DegreesMinutesSeconds() : TopicFixture<G>("MDegreesMinutesSecondsGenerator") {}
    // multipleChoice, conversion, belowOneDegree, allowNegative
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

using oracle::dmsValue;

TEST_F(DegreesMinutesSeconds, StoresTwoIntsAndTwoBytesAndRefusesNewerRecords)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 0}));
    EXPECT_TRUE(set->description.isEmpty());
    EXPECT_EQ(set->classicDialog()->windowTitle(),
              QString("Converting Decimal Degrees and Degrees-Minutes-Seconds"));
    use({1, 2, 1, 0});
    const QByteArray bytes = storeSet(*set);
    // schema, multipleChoice, conversion as int32, then the two flags as bytes.
    const QByteArray tail = bytes.right(14);
    EXPECT_EQ(tail, QByteArray("\x01\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x01\x00", 14));
    auto loaded = loadSet("MDegreesMinutesSecondsGenerator", bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(static_cast<G*>(loaded.get())->options, (std::vector<qint32>{1, 2, 1, 0}));
    EXPECT_TRUE(refusesAsFutureVersion("MDegreesMinutesSecondsGenerator", 2));
    loaded.reset();
}

TEST_F(DegreesMinutesSeconds, PresetsLeaveTheQuestionType)
{
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1}));
}

TEST_F(DegreesMinutesSeconds, EachConversionWritesItsTextsAndBothFormsAgree)
{
    struct Case
    {
        int conversion;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {0, "Convert each decimal degree measure into degrees-minutes-seconds.",
         "Degrees to Degrees-Minutes-Seconds"},
        {1, "Convert each degrees-minutes-seconds into decimal degrees.",
         "Degrees-Minutes-Seconds to Degrees"},
        {2,
         "Convert each decimal degree measure into degrees-minutes-seconds and each degrees-minutes-seconds "
         "into "
         "decimal degrees.",
         "Converting Degrees and Degrees-Minutes-Seconds"},
    };
    for (const Case& c : cases) {
        use({1, c.conversion, 1, 1});
        int asked[2] = {0, 0};
        for (unsigned seed = 1; seed <= 80; ++seed) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(set->directions, CString(c.directions));
            EXPECT_EQ(set->description, CString(c.title));
            ++asked[set->toDecimal];
            EXPECT_EQ(q->prompt, CString(set->toDecimal ? "Convert to decimal degrees: "
                                                        : "Convert to degrees-minutes-seconds: "));
            const std::string body = oracle::oneLine(q->questionBody());
            const std::string answer = oracle::oneLine(q->choiceList(q->correctChoice()));
            const std::string dms = set->toDecimal ? body : answer;
            const double value = dmsValue(dms);
            EXPECT_NEAR(value, set->angle, 1e-9) << dms;
            // Whole seconds in steps of 9, never a whole degree.
            const double seconds = std::fabs(set->angle - std::trunc(set->angle)) * 3600.0;
            EXPECT_NEAR(std::fmod(std::round(seconds), 9.0), 0.0, 1e-9);
            EXPECT_GT(seconds, 0.5);
            if (set->angle > -1 && set->angle < 0) {
                EXPECT_EQ(dms.find("\xe2\x80\x93"), dms.find_first_not_of(' ')) << dms;
            }
            for (int k = 0; k < 5; ++k) {
                if (k == q->correctChoice())
                    continue;
                const std::string wrong = oracle::oneLine(q->choiceList(k));
                const double other = set->toDecimal ? std::nan("") : dmsValue(wrong);
                if (!set->toDecimal) {
                    EXPECT_EQ(std::trunc(other), std::trunc(set->angle)) << wrong;
                    EXPECT_EQ(other < 0, set->angle < 0) << wrong;
                    EXPECT_NE(other, set->angle);
                }
            }
        }
        if (c.conversion == 2) {
            EXPECT_GT(asked[0], 20);
            EXPECT_GT(asked[1], 20);
        } else {
            EXPECT_EQ(asked[c.conversion == 0 ? 1 : 0], 0);
        }
    }
}

TEST_F(DegreesMinutesSeconds, AnglesBelowOneDegreeOnlyWhenAllowed)
{
    for (int below : {0, 1}) {
        use({0, 0, below, 1});
        int small = 0, negative = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            ASSERT_TRUE(questionFromSeed(*set, seed));
            small += std::fabs(set->angle) < 1 ? 1 : 0;
            negative += set->angle < 0 ? 1 : 0;
        }
        if (below)
            EXPECT_GT(small, 30);
        else
            EXPECT_EQ(small, 0);
        EXPECT_GT(negative, 100);
        EXPECT_LT(negative, 220);
    }
}

TEST(DegreesMinutesSecondsForms, WriteTheDocumentedExamples)
{
    EXPECT_NEAR(dmsValue(oracle::oneLine(G::dmsList(123.0025))), 123.0025, 1e-12);
    EXPECT_EQ(oracle::oneLine(G::dmsList(-0.5)).find("\xe2\x80\x93"), 0u);
    EXPECT_NEAR(dmsValue(oracle::oneLine(G::dmsList(-0.5))), -0.5, 1e-12);
    EXPECT_NEAR(dmsValue(oracle::oneLine(G::dmsList(-12.25))), -12.25, 1e-12);
}

} // namespace
