// Solving by completing the square: the record and presets, the form's
// swapped name and text pair, the title each question writes, and the
// coefficients and written solutions each option gives.

#include <string>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/Quadratics/MSolveQuadCompleteSquare.h"
#include "Topics/Quadratics/SolutionSetText.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MSolveQuadCompleteSquareGenerator, oracle::checkQuadraticSolutions);

namespace {

using G = MSolveQuadCompleteSquareGenerator;

std::string math(const MMathList& list)
{
    return mathWithoutSizing(list);
}

class SolveByCompletingTheSquare : public TopicFixture<G>
{
protected:
    SolveByCompletingTheSquare() : TopicFixture<G>("MSolveQuadCompleteSquareGenerator") {}
    // Field order: multiple choice, leading coefficient, decimals, quadratic
    // on left, imaginary, fractions required, equation form, number size.
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(SolveByCompletingTheSquare, DefaultsPresetsAndTheForm)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 1, 0, 0, 1, 3}));
    EXPECT_EQ(set->directions, CString("Solve each equation by completing the square."));
    EXPECT_EQ(set->description, CString("Solving Quadratic Equations by Completing the Square"));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Solving Quadratic Equations By Completing the Square"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 1, 0, 0, 0, 2}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 1, 1, 0, 1, 3}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 1, 1, 3, 4}));
    // The button named for fractions says they are not required.
    EXPECT_EQ(dialog->findChild<QAbstractButton*>("IDC_FRACTIONS")->text(),
              QString("Fractions not required to complete the square"));
    dialog->updateData(false);
    dialog->findChild<QAbstractButton*>("IDC_NOFRACTIONS")->click();
    EXPECT_EQ(dialog->value(G::optFractionsRequired), 1);

    use({1, 2, 1, 0, 1, 1, 3, 5});
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{1, 1, 2, 1, 0, 1, 1, 3, 5}));
    EXPECT_FALSE(
        loadSet("MSolveQuadCompleteSquareGenerator", withTopicPart(*set, 8, {2, 1, 2, 1, 0, 1, 1, 3, 5})));
}

// b is a multiple of 2a exactly when no fractions are wanted; a is 1 when
// asked; the title follows the last question's fractions option.
TEST_F(SolveByCompletingTheSquare, CoefficientsFollowTheOptions)
{
    for (int fractions : {0, 1}) {
        for (int leading : {0, 1}) {
            use({0, leading, 0, 1, 1, fractions, 0, 3});
            for (int seed = 1; seed <= 50; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const int a = q->signatureParams[0], b = q->signatureParams[1];
                EXPECT_EQ(b % (2 * a) == 0, fractions == 0) << a << " " << b;
                EXPECT_EQ(a == 1, leading == 0) << a;
                EXPECT_NE(q->signatureParams[2], 0);
            }
            EXPECT_EQ(set->description,
                      CString(fractions ? "Solving Equations by Completing the Square (Fractions required)"
                                        : "Solving Equations by Completing the Square (No Fractions)"));
        }
    }
}

// Without imaginary solutions no choice holds i; with decimals the real
// values are rounded and imaginary ones stay exact.
TEST_F(SolveByCompletingTheSquare, ImaginaryAndDecimalValues)
{
    use({1, 2, 1, 1, 0, 1, 2, 3});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < 5; ++i) {
            const std::string choice = math(q->choiceList(i));
            EXPECT_EQ(choice.find('i'), std::string::npos) << choice;
            EXPECT_EQ(choice.find("\\frac"), std::string::npos) << choice;
            EXPECT_EQ(choice.find("\\sqrt"), std::string::npos) << choice;
        }
    }
    use({1, 2, 1, 1, 1, 0, 2, 3});
    int imaginary = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string key = math(q->choiceList(q->correctChoice()));
        if (key.find('i') == std::string::npos)
            continue;
        ++imaginary;
        EXPECT_EQ(key.find('.'), std::string::npos) << key;
    }
    EXPECT_GT(imaginary, 10);
}

} // namespace
