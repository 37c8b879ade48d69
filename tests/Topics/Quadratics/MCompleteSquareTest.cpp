// Completing the square: the record (schema 2; schema 1 asks for the value
// only), presets, the texts each form writes, and the values and squares of
// answers and wrong answers.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/Quadratics/MCompleteSquare.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MCompleteSquareGenerator, oracle::checkCompletedSquare);

namespace {

using G = MCompleteSquareGenerator;

std::string plain(const MMathList& list)
{
    return list.plainText().constData();
}

class CompleteSquare : public TopicFixture<G>
{
protected:
    CompleteSquare() : TopicFixture<G>("MCompleteSquareGenerator") {}
    // Field order: multiple choice, fraction mode, rewrite as square.
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    std::unique_ptr<G> load(const QByteArray& bytes)
    {
        return std::unique_ptr<G>(static_cast<G*>(loadSet("MCompleteSquareGenerator", bytes).release()));
    }
};

TEST_F(CompleteSquare, DefaultsPresetsAndTheStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 1}));
    EXPECT_TRUE(set->directions.isEmpty());
    EXPECT_TRUE(set->description.isEmpty());
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Completing the Square"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1}));

    use({1, 1, 1});
    EXPECT_EQ(storedTrailingInts(*set, 4), (std::vector<qint32>{2, 1, 1, 1}));
    // Schema 1 stored two ints and asks for the value only.
    QByteArray older = storeSet(*set);
    older.chop(16);
    {
        QDataStream out(&older, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint32(1) << qint32(1) << qint32(0);
    }
    auto loaded = load(older);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->classicDialog()->values, (std::vector<qint32>{1, 0, 0}));
    EXPECT_FALSE(load(withTopicPart(*set, 3, {3, 1, 1, 1})));
}

TEST_F(CompleteSquare, EachFormWritesItsTextsAndSpacing)
{
    use({0, 2, 0});
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Find the value that completes the square: "));
    EXPECT_EQ(set->directions, CString("Find the value of c that completes the square."));
    EXPECT_EQ(set->description, CString("Finding The Value That Completes The Square"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    EXPECT_EQ(plain(q->body).substr(plain(q->body).size() - 4), " c ]");
    use({0, 2, 1});
    q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Complete the square and then rewrite as a perfect square: "));
    EXPECT_EQ(set->directions,
              CString("Find the value that completes the square and then rewrite as a perfect square."));
    EXPECT_EQ(set->description, CString("Completing the Square"));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    EXPECT_EQ(q->workSpaceHeight, 800);
    EXPECT_NE(plain(q->body).find("BLANK"), std::string::npos) << plain(q->body);
}

// Without fractions b is even, the answer h² and the square (v + h)² with a
// whole h; with fractions b is not even and the answer is no whole number.
TEST_F(CompleteSquare, FractionModesGiveWholeOrFractionalAnswers)
{
    use({0, 0, 1});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int b = q->signatureParams[0];
        ASSERT_EQ(b % 2000, 0) << b;
        const int h = b / 2000;
        const std::string key = plain(q->choiceList(q->correctChoice()));
        EXPECT_EQ(key.find('/'), std::string::npos) << key;
        EXPECT_EQ(key.substr(0, key.find(']') + 1), "[ " + std::to_string(h * h) + " ]") << key;
        EXPECT_NE(key.find((h < 0 ? "- " : "+ ") + std::to_string(std::abs(h)) + ") ^ 2"), std::string::npos)
            << key;
    }
    use({0, 1, 0});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_NE(q->signatureParams[0] % 2000, 0);
        const std::string key = plain(q->choiceList(q->correctChoice()));
        EXPECT_NE(key.find('/'), std::string::npos) << key;
    }
}

// With the value only, a wrong answer differs from the answer in its value;
// the letter is never c.
TEST_F(CompleteSquare, WrongValuesDifferAndTheLetterIsNeverC)
{
    use({1, 2, 0});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string key = plain(q->choiceList(q->correctChoice()));
        for (int i = 0; i < 5; ++i)
            if (i != q->correctChoice()) {
                EXPECT_NE(plain(q->choiceList(i)), key);
            }
        const std::string body = plain(q->body);
        EXPECT_EQ(body.find("cc"), std::string::npos) << body;
    }
}

} // namespace
