// Solving by factoring: the option record, presets and the dialog's rule
// (an already factored side equals zero), the size bound taken from the
// topic's own slider, and the equations and solution sets each option gives.

#include <cstdlib>
#include <string>

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/Quadratics/MSolveQuadFactor.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

PLETHIC_ANSWER_ORACLE(MSolveQuadFactorGenerator, oracle::checkQuadraticSolutions);

namespace {

using G = MSolveQuadFactorGenerator;

std::string math(const MMathList& list)
{
    return list.mathText(0).constData();
}

class SolveByFactoring : public TopicFixture<G>
{
protected:
    SolveByFactoring() : TopicFixture<G>("MSolveQuadFactorGenerator") {}
    // Field order: multiple choice, common factor, no linear term, quadratic
    // on left, factoring kind, equation form, number size.
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    // p1, q1, p2, q2 and k of a question, from its signature.
    static void coefficients(const MQuestion& q, int out[5])
    {
        for (int i = 0; i < 4; ++i)
            out[i] = q.signatureParams[i] / 1000;
        out[4] = q.signatureParams[4];
    }
};

TEST_F(SolveByFactoring, DefaultsPresetsAndStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(set->directions, CString("Solve each equation by factoring."));
    EXPECT_EQ(set->description, CString("Solving Quadratic Equations By Factoring"));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Solving Quadratic Equations By Factoring"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 1, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1, 1, 2, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 2, 3, 2}));

    use({1, 2, 0, 1, 2, 3, 5});
    EXPECT_EQ(storedTrailingInts(*set, 8), (std::vector<qint32>{1, 1, 2, 0, 1, 2, 3, 5}));
    std::unique_ptr<MGenerator> loaded = loadSet("MSolveQuadFactorGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    auto* frame = dynamic_cast<MClassicFrame*>(loaded.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->classicDialog()->values, (std::vector<qint32>{1, 2, 0, 1, 2, 3, 5}));
    EXPECT_FALSE(loadSet("MSolveQuadFactorGenerator", withTopicPart(*set, 7, {2, 1, 2, 0, 1, 2, 3, 5})));
}

// The bound and its label follow the size slider, not the common-factor
// choice that stands second in the record.
TEST_F(SolveByFactoring, TheBoundFollowsTheSizeSliderNotTheSecondField)
{
    auto* dialog = set->classicDialog();
    use({0, 2, 1, 1, 1, 0, 7});
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "50"));
    EXPECT_EQ(set->numberBound(), 50);
    use({0, 2, 1, 1, 1, 0, 0});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        int c[5];
        coefficients(*q, c);
        EXPECT_TRUE(c[4] >= 2 && c[4] <= 3) << c[4];
        EXPECT_LE(std::abs(c[1]), 3);
        EXPECT_LE(std::abs(c[3]), 3);
    }
}

TEST_F(SolveByFactoring, AFactoredSideIsAlwaysSetEqualToZero)
{
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    dialog->findChild<QAbstractButton*>("IDC_DUPLICATETERMS")->click();
    EXPECT_EQ(dialog->value(G::optEquationForm), 3);
    dialog->findChild<QAbstractButton*>("IDC_FACTORED")->click();
    EXPECT_EQ(dialog->value(G::optEquationForm), 0);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_RIGHTZERO")->isChecked());
    for (const char* name : {"IDC_RIGHTZERO", "IDC_RIGHTNUM", "IDC_TERMSMOVED", "IDC_DUPLICATETERMS"})
        EXPECT_FALSE(dialog->findChild<QAbstractButton*>(name)->isEnabled()) << name;
    dialog->findChild<QAbstractButton*>("IDC_COEF1")->click();
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_TERMSMOVED")->isEnabled());

    use({0, 1, 1, 1, 0, 0, 2});
    for (int seed = 1; seed <= 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string body = math(q->body);
        EXPECT_NE(body.find('('), std::string::npos) << body;
        EXPECT_EQ(body.substr(body.size() - 4), " = 0") << body;
    }
}

// At size 0 every prime leading coefficient is 2 and every constant lies in
// ±3; without the no-linear-term option no difference of squares or bare x
// appears; a double root is listed once.
TEST_F(SolveByFactoring, FactorsFollowTheOptions)
{
    use({0, 0, 0, 0, 2, 2, 0});
    int doubles = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        int c[5];
        coefficients(*q, c);
        EXPECT_TRUE(c[0] >= 1 && c[0] <= 3 && c[2] >= 1 && c[2] <= 3) << c[0] << " " << c[2];
        EXPECT_TRUE(c[1] != 0 && c[3] != 0 && std::abs(c[1]) <= 3 && std::abs(c[3]) <= 3);
        EXPECT_FALSE(c[0] == c[2] && c[1] == -c[3]);
        EXPECT_GE(c[0], 2);
        const bool twice = c[0] * c[3] == c[1] * c[2];
        const std::string key = math(q->choiceList(q->correctChoice()));
        EXPECT_EQ(key.find(',') == std::string::npos, twice) << key;
        doubles += twice ? 1 : 0;
    }
    EXPECT_GT(doubles, 0);

    use({0, 0, 1, 1, 1, 0, 2});
    int bare = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        int c[5];
        auto q = make(seed);
        ASSERT_TRUE(q);
        coefficients(*q, c);
        bare += c[3] == 0 ? 1 : 0;
    }
    EXPECT_GT(bare, 10);
}

// A common factor always present; the squared term stays on the left when
// the option asks for it.
TEST_F(SolveByFactoring, CommonFactorAndTheSquaredTermOnTheLeft)
{
    for (int form : {2, 3}) {
        use({0, 2, 1, 1, 1, form, 2});
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            int c[5];
            coefficients(*q, c);
            EXPECT_TRUE(c[4] >= 2 && c[4] <= 8) << c[4];
            const std::string body = math(q->body);
            EXPECT_NE(body.substr(0, body.find('=')).find("^2"), std::string::npos) << body;
        }
    }
}

} // namespace
