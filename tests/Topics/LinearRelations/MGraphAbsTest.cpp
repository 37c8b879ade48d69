// Graphing absolute value equations: the versioned stored word and its older
// and newer schemas, the drawn shifts and coefficients of the presets and
// number formats, and the test that keeps the choice graphs apart.

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/LinearRelations/MGraphAbs.h"
#include "Topics/TopicTestSupport.h"
#include "ArchiveBytes.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MGraphAbsGenerator, oracle::checkGraphOfEquation);

namespace {

using G = MGraphAbsGenerator;

class GraphAbs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::unique_ptr<MGenerator> made = createTopic("MGraphAbsGenerator");
        ASSERT_TRUE(made);
        set.reset(static_cast<G*>(made.release()));
        dialog = set->classicDialog();
    }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }
    int basePartLength()
    {
        return archiveBytes([&](CArchive& ar) { set->MGenerator::serialize(ar); }).size();
    }
    static qint32 wordAt(const QByteArray& bytes, int offset)
    {
        QDataStream in(bytes.mid(offset));
        in.setByteOrder(QDataStream::LittleEndian);
        qint32 value = 0;
        in >> value;
        return value;
    }
    static void setWord(QByteArray& bytes, int offset, qint32 value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    std::unique_ptr<MExpQuestion> make(int seed)
    {
        seedRandom(static_cast<unsigned int>(seed));
        return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set->generateQuestion()));
    }

    std::unique_ptr<G> set;
    MClassicOptions* dialog = nullptr;
};

TEST_F(GraphAbs, FirstStoredWordCarriesSchemaAndQuestionType)
{
    const int base = basePartLength();
    set->options = {0, 1, 2, 0, 1, 1, 0};
    QByteArray bytes = storeSet(*set);
    ASSERT_EQ(bytes.size(), base + 4 * 7);
    EXPECT_EQ(wordAt(bytes, base), 2000);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(wordAt(bytes, base + 4 * i), set->options[static_cast<size_t>(i)]) << i;
    set->setQuestionType(MGenerator::multipleChoiceType);
    EXPECT_EQ(wordAt(storeSet(*set), base), 2001);
}

TEST_F(GraphAbs, OlderSchemaLoadsWithoutCoefficientOptions)
{
    const int base = basePartLength();
    set->options = {0, 2, 1, 1, 0, 1, 1};
    QByteArray bytes = storeSet(*set);
    setWord(bytes, base, 1001);
    bytes.chop(8);
    std::unique_ptr<MGenerator> loaded = loadSet("MGraphAbsGenerator", bytes);
    ASSERT_TRUE(loaded);
    auto* topic = static_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options, (std::vector<qint32>{1, 2, 1, 1, 0, 0, 0}));
    EXPECT_EQ(topic->classicDialog()->values, topic->options);
}

TEST_F(GraphAbs, BadStoredWordsAreRefused)
{
    const int base = basePartLength();
    QByteArray bytes = storeSet(*set);
    QByteArray newer = bytes;
    setWord(newer, base, 3000);
    EXPECT_FALSE(loadSet("MGraphAbsGenerator", newer));
    EXPECT_FALSE(loadSet("MGraphAbsGenerator", bytes.left(base + 10)));
    EXPECT_FALSE(loadSet("MGraphAbsGenerator", bytes.left(base + 2)));
}

TEST_F(GraphAbs, EasyShiftsOneAxisByAnInteger)
{
    dialog->setEasyOptions();
    for (int seed = 0; seed < 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32* s = q->signatureParams;
        EXPECT_EQ(s[0], G::upwardKind);
        EXPECT_TRUE((s[1] == 0) != (s[2] == 0)) << seed;
        for (int i : {1, 2}) {
            EXPECT_EQ(s[i] % 1000, 0);
            EXPECT_LE(std::abs(s[i]), 4000);
        }
        EXPECT_EQ(s[3], 0);
        EXPECT_EQ(s[4], 0);
        EXPECT_TRUE(q->workShape);
        EXPECT_TRUE(q->answerShape);
    }
}

TEST_F(GraphAbs, MediumAndHardCoefficients)
{
    dialog->setMediumOptions();
    int negative = 0;
    const int count = 200;
    for (int seed = 0; seed < count; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int a = q->signatureParams[3];
        EXPECT_TRUE(a == 2000 || a == 3000) << a;
        EXPECT_EQ(q->signatureParams[4], 0);
        double value = 0;
        ASSERT_TRUE(evaluate(set->insideCoefficient, &value, 0, 0.0));
        EXPECT_EQ(std::abs(value), a / 1000);
        negative += value < 0 ? 1 : 0;
    }
    EXPECT_GT(negative, count / 7);
    EXPECT_LT(negative, count / 2);

    dialog->setHardOptions();
    int downward = 0;
    for (int seed = 0; seed < count; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int b = q->signatureParams[4];
        EXPECT_TRUE(b == 2000 || b == 3000) << b;
        downward += q->signatureParams[0] == G::downwardKind ? 1 : 0;
    }
    EXPECT_GT(downward, count / 3);
    EXPECT_LT(downward, 2 * count / 3);
}

TEST_F(GraphAbs, FractionAndDecimalShiftsAreQuarters)
{
    for (int format : {G::fractions, G::decimals}) {
        dialog->setValue(G::optNumberFormat, format);
        dialog->setValue(G::optShiftAxes, G::bothAxes);
        for (int seed = 0; seed < 80; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i : {1, 2}) {
                const int v = q->signatureParams[i];
                EXPECT_EQ(v % 250, 0) << v;
                EXPECT_NE(v % 1000, 0) << v;
                EXPECT_LE(std::abs(v), 3750) << v;
                if (format == G::decimals) {
                    EXPECT_TRUE(v < 0 || v > 1000) << v;
                }
            }
        }
    }
}

TEST_F(GraphAbs, LooksAlikeTellsGraphsApart)
{
    auto fn = [](int k, int c, int a, int b, int kind) {
        MAbsFunctionParameters f;
        f.k = MExpression(k);
        f.c = MExpression(c);
        f.a = MExpression(a);
        f.b = MExpression(b);
        f.kind = kind;
        return f;
    };
    struct Case
    {
        MAbsFunctionParameters first;
        MAbsFunctionParameters second;
        bool alike;
    };
    const Case cases[] = {
        {fn(1, 2, 1, 1, 1), fn(1, 2, 1, 1, 1), true},
        {fn(1, 2, 1, 2, 1), fn(1, 4, 2, 1, 1), true},  // same vertex (-2, 1), same steepness
        {fn(1, 2, 1, 1, 1), fn(2, 2, 1, 1, 1), false}, // vertices 1 apart in y
        {fn(1, 2, 1, 1, 1), fn(1, 3, 1, 1, 1), false}, // 1 apart in x
        {fn(1, 2, 1, 1, 1), fn(1, 2, 1, 1, 2), false}, // opposite openings
        {fn(1, 2, 1, 1, 2), fn(1, 2, 1, 1, 2), true},
        {fn(0, 0, 1, 1, 1), fn(0, 0, 3, 1, 1), false}, // three times as steep
        {fn(0, 0, 1, 1, 1), fn(0, 0, -2, 1, 1), true}, // twice as steep is still alike
        {fn(0, 1, 0, 1, 1), fn(0, 0, 1, 1, 1), true},  // no vertex
    };
    for (const Case& c : cases)
        EXPECT_EQ(G::looksAlike(c.first, c.second), c.alike)
            << G::absFunction(c.first).toPlainText().constData() << " / "
            << G::absFunction(c.second).toPlainText().constData();
    EXPECT_FALSE(set->vertexInRange(MExpression(1), MExpression(1), MExpression(0)));
    EXPECT_FALSE(set->vertexInRange(MExpression(5), MExpression(1), MExpression(1)));
    EXPECT_TRUE(set->vertexInRange(MExpression(4), MExpression(-4), MExpression(1)));
}

TEST_F(GraphAbs, FunctionTextLeavesOutUnitCoefficientsAndZeroShifts)
{
    auto text = [](int k, int c, int a, int b, int kind) {
        MAbsFunctionParameters f;
        f.k = MExpression(k);
        f.c = MExpression(c);
        f.a = MExpression(a);
        f.b = MExpression(b);
        f.kind = kind;
        return std::string(G::absFunction(f).toPlainText().constData());
    };
    EXPECT_EQ(text(0, 0, 1, 1, 1), "|x|");
    EXPECT_EQ(text(3, 0, 1, 1, 1), "|x| + 3");
    const std::string shifted = text(0, -2, 1, 1, 1);
    EXPECT_EQ(shifted.find('1'), std::string::npos) << shifted;
    EXPECT_EQ(shifted.find('0'), std::string::npos) << shifted;
    EXPECT_EQ(text(0, 0, 1, 1, 2).find('0'), std::string::npos);
    EXPECT_NE(text(0, -2, 3, 2, 2).find("-2"), std::string::npos);
}

} // namespace
