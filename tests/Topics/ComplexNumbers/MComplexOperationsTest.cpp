// Operations on complex numbers: the option record and presets, the size
// table, parentheses around imaginary operands, and answers and wrong choices.

#include <regex>
#include <string>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ComplexNumbers/MComplexOperations.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MComplexOperationsGenerator, oracle::checkComplexValue);
PLETHIC_ANSWER_ORACLE(MComplexMultiplyGenerator, oracle::checkComplexValue);

namespace {

using G = MComplexOperationsGenerator;

class ComplexOperations : public TopicFixture<G>
{
protected:
    ComplexOperations() : TopicFixture<G>("MComplexOperationsGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

std::string math(const MMathList& list)
{
    return list.mathText(0).constData();
}

TEST_F(ComplexOperations, DefaultsPresetsAndSizeTable)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 0, 1, 1}));
    EXPECT_EQ(set->directions, CString("Simplify."));
    EXPECT_EQ(set->description, CString("Operations with Complex Numbers"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 2, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 2, 1}));
    const int bounds[] = {3, 5, 8, 10, 12, 14, 16, 20, 50, 100};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(G::numberSizeBound(position), bounds[position]);
    EXPECT_EQ(G::numberSizeBound(10), 13);
    use({0, 8, 0, 1, 1});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString("50"));
    EXPECT_EQ(dialog->windowTitle(), QString("Operations with Complex Numbers"));
}

TEST_F(ComplexOperations, StoresFiveIntsAndRefusesANewerSchema)
{
    use({1, 4, 2, 0, 0});
    EXPECT_EQ(storedTrailingInts(*set, 6), (std::vector<qint32>{1, 1, 4, 2, 0, 0}));
    EXPECT_FALSE(loadSet("MComplexOperationsGenerator", withTopicPart(*set, 5, {2, 1, 4, 2, 0, 0})));
}

// Small numbers at size 0: every number written lies in -3..3 apart from
// the answer's; a single imaginary operand shows in parentheses only when
// the option asks for it.
TEST_F(ComplexOperations, ParenthesesFollowTheOption)
{
    static const std::regex bracketed("\\(-?\\d*i\\)");
    for (int parentheses : {0, 1}) {
        use({0, 0, 0, 0, parentheses});
        int seen = 0;
        for (int seed = 1; seed <= 80; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const std::string body = math(q->body);
            const bool has = std::regex_search(body, bracketed);
            if (parentheses == 0) {
                EXPECT_FALSE(has) << body;
            }
            seen += has ? 1 : 0;
            for (char digit = '4'; digit <= '9'; ++digit)
                EXPECT_EQ(body.find(digit), std::string::npos) << body;
        }
        if (parentheses == 1) {
            EXPECT_GT(seen, 20);
        }
    }
}

TEST_F(ComplexOperations, AnswersReadRealFirstAndWrongChoicesAreNeverZero)
{
    static const std::regex form("-?\\d*i|-?\\d+|-?\\d+[+-]\\d*i");
    for (int kind : {0, 1, 2}) {
        for (int length : {0, 1, 2}) {
            use({1, 3, kind, length, 1});
            for (int seed = 1; seed <= 20; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                EXPECT_EQ(q->questionKindCode, G::kindCode);
                for (int i = 0; i < 5; ++i) {
                    const std::string choice = math(q->choiceList(i));
                    EXPECT_TRUE(std::regex_match(choice, form)) << choice;
                    if (i != q->correctChoice()) {
                        EXPECT_NE(choice, "0");
                    }
                }
            }
            const char* titles[] = {"Adding and Subtracting Complex Numbers", "Multiplying Complex Numbers",
                                    "Operations with Complex Numbers"};
            const char* lengths[] = {" (Short)", " (Medium)", " (Long)"};
            EXPECT_EQ(set->description, CString(titles[kind]) + lengths[length]);
        }
    }
}

TEST_F(ComplexOperations, EqualProblemsHaveEqualSignatures)
{
    use({0, 2, 1, 0, 1});
    auto a = make(9);
    auto b = make(9);
    ASSERT_TRUE(a && b);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a->signatureParams[i], b->signatureParams[i]);
    EXPECT_NE(a->signatureParams[0], 0);
    EXPECT_NE(a->signatureParams[1], 0);
}

// The index entry "Multiplying": the topic set to products, reloading as the
// preset class with the topic's record and kind code.
TEST_F(ComplexOperations, TheMultiplyPresetAsksProductsAndReloadsAsItself)
{
    auto preset = createTopicAs<G>("MComplexMultiplyGenerator");
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->getRuntimeClass()->baseClassName(), CString("MComplexOperationsGenerator"));
    EXPECT_EQ(preset->options, (std::vector<qint32>{0, 2, 1, 1, 1}));
    EXPECT_EQ(preset->classicDialog()->values, preset->options);
    EXPECT_EQ(preset->description, CString("Operations with Complex Numbers"));
    preset->classicDialog()->updateData(false);
    EXPECT_TRUE(preset->classicDialog()->findChild<QAbstractButton*>("IDC_MULTIPLY")->isChecked());
    seedRandom(5);
    std::unique_ptr<MQuestion> q(preset->makeQuestion());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->questionKindCode, G::kindCode);
    EXPECT_EQ(preset->description, CString("Multiplying Complex Numbers (Medium)"));
    EXPECT_EQ(storedTrailingInts(*preset, 6), (std::vector<qint32>{1, 0, 2, 1, 1, 1}));

    // A teacher's change of operation keeps the class.
    preset->options[G::optOperationKind] = 0;
    preset->optionsToDialog();
    std::unique_ptr<MGenerator> loaded = loadSet("MComplexMultiplyGenerator", storeSet(*preset));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getRuntimeClass()->className(), CString("MComplexMultiplyGenerator"));
    auto* frame = dynamic_cast<MClassicFrame*>(loaded.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->options, (std::vector<qint32>{0, 2, 0, 1, 1}));
}

} // namespace
