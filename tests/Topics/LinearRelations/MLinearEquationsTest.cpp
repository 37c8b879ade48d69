// Writing linear equations: every answer is the drawn line in the asked form,
// the bodies of the givens with special cases, the dialog's form rules and the
// stored options those rules forbid.

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathObject.h"
#include "CpuTimer.h"
#include "Topics/LinearRelations/MLinearEquations.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(MLinearEquationsGenerator,
                      oracle::eitherOf(oracle::checkLinearEquation, oracle::checkEquationOfDrawnLine));

namespace {

using G = MLinearEquationsGenerator;

class LinearEquations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::unique_ptr<MGenerator> made = createTopic("MLinearEquationsGenerator");
        ASSERT_TRUE(made);
        set.reset(static_cast<G*>(made.release()));
        dialog = static_cast<MLinearEquationsOptions*>(set->classicDialog());
    }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }
    void choose(int given, int form, int multipleChoice = 0)
    {
        dialog->setValue(G::optMultipleChoice, multipleChoice);
        dialog->setValue(G::optGiven, given);
        dialog->setValue(G::optForm, form);
    }
    std::unique_ptr<MExpQuestion> make(int seed)
    {
        seedRandom(static_cast<unsigned int>(seed));
        return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set->generateQuestion()));
    }
    static const MEquation* answerOf(const MExpQuestion& q)
    {
        const MMathObject* item = q.choiceList(q.correctChoice()).itemAt(0);
        return item ? item->payload<MEquation>() : nullptr;
    }
    static std::string bodyText(const MExpQuestion& q) { return q.body.plainText().constData(); }
    bool enabled(const char* name) const
    {
        auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        return button && button->isEnabled();
    }

    std::unique_ptr<G> set;
    MLinearEquationsOptions* dialog = nullptr;
};

TEST_F(LinearEquations, EveryAnswerIsTheDrawnLineInItsForm)
{
    for (int given = 0; given < G::givenCount; ++given) {
        for (int form = 0; form < G::formCount; ++form) {
            if (G::allowedForm(given, form) != form)
                continue;
            choose(given, form, 1);
            for (int seed = 0; seed < 15; ++seed) {
                SCOPED_TRACE(testing::Message() << "given " << given << " form " << form << " seed " << seed);
                auto q = make(seed);
                ASSERT_TRUE(q);
                EXPECT_EQ(q->signatureParams[0], given);
                const MEquation* answer = answerOf(*q);
                ASSERT_TRUE(answer);
                const MLinearEquation drawn(q->signatureParams[1], q->signatureParams[2],
                                            q->signatureParams[3]);
                const MLinearEquation written(answer->left() - answer->right());
                EXPECT_TRUE(written.equals(drawn)) << answer->description().constData();
                if (form == G::slopeInterceptForm && !drawn.isVertical()) {
                    EXPECT_EQ(answer->left().toPlainText(), CString("y"));
                }
                for (int i = 1; i < q->numChoices; ++i)
                    EXPECT_FALSE(q->choiceList(i).equals(q->choiceList(0))) << i;
            }
        }
    }
}

TEST_F(LinearEquations, SlopeAndInterceptNeverShowAVerticalLine)
{
    choose(G::givenSlopeAndIntercept, G::standardForm);
    for (int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_NE(q->signatureParams[2], 0) << seed;
        EXPECT_EQ(bodyText(*q).rfind("Slope = ", 0), 0u) << bodyText(*q);
        EXPECT_NE(bodyText(*q).find(",   y-intercept = "), std::string::npos);
    }
}

TEST_F(LinearEquations, PointAndSlopeOfAVerticalLineSaysUndefined)
{
    choose(G::givenPointAndSlope, G::pointSlopeForm);
    int vertical = 0;
    for (int seed = 0; seed < 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const bool isVertical = q->signatureParams[2] == 0;
        vertical += isVertical ? 1 : 0;
        EXPECT_EQ(bodyText(*q).find("undefined") != std::string::npos, isVertical) << bodyText(*q);
    }
    EXPECT_GT(vertical, 3);
}

TEST_F(LinearEquations, AnyEquationNeverShowsTheAnswer)
{
    for (int form : {G::standardForm, G::slopeInterceptForm}) {
        choose(G::givenAny, form);
        for (int seed = 0; seed < 100; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MMathObject* shown = q->body.itemAt(0);
            ASSERT_TRUE(shown && shown->payload<MEquation>());
            EXPECT_FALSE(shown->payload<MEquation>()->equals(*answerOf(*q))) << bodyText(*q);
        }
    }
}

TEST_F(LinearEquations, ParallelLineIsNeverTheAnswerLine)
{
    choose(G::givenParallel, G::slopeInterceptForm);
    int vertical = 0;
    for (int seed = 0; seed < 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MMathObject* given = q->body.itemAt(q->body.count() - 1);
        ASSERT_TRUE(given && given->payload<MEquation>());
        const MEquation& g = *given->payload<MEquation>();
        const MLinearEquation parallel(g.left() - g.right());
        const MLinearEquation drawn(q->signatureParams[1], q->signatureParams[2], q->signatureParams[3]);
        EXPECT_FALSE(parallel.equals(drawn)) << bodyText(*q);
        EXPECT_EQ(parallel.isVertical(), drawn.isVertical()) << bodyText(*q);
        if (drawn.isVertical()) {
            ++vertical;
            EXPECT_TRUE(parallel.equals(MLinearEquation(1, 0, 0))) << bodyText(*q);
        }
    }
    EXPECT_GT(vertical, 3);
}

// With these seeds a first line (such as x = 0) has too few wrong lines for
// four choices and is drawn again: the refused candidates are not written out
// again, so it runs out of tries at once (it took 40 to 70 ms).
TEST_F(LinearEquations, ALineWithTooFewWrongLinesIsDrawnAgainQuickly)
{
    struct Case
    {
        int given;
        int form;
        int seed;
    };
    for (const Case& c :
         {Case{G::givenGraph, G::slopeInterceptForm, 76}, Case{G::givenGraph, G::standardForm, 79},
          Case{G::givenStandard, G::slopeInterceptForm, 28},
          Case{G::givenPointSlope, G::standardForm, 182}}) {
        choose(c.given, c.form);
        const CpuTimer timer;
        ASSERT_TRUE(make(c.seed)) << c.seed;
        EXPECT_LT(timer.elapsedMs(), 20.0 * kCpuTimeBuildFactor) << c.given << " " << c.form << " " << c.seed;
    }
}

TEST_F(LinearEquations, HardPresetTexts)
{
    dialog->setHardOptions();
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->description, CString("Writing Standard Form Given a Point & Perpendicular Line"));
    EXPECT_EQ(set->directions, CString("Write the standard form of the equation of the line described."));
    EXPECT_EQ(q->prompt, CString("Write the standard form of the equation of the line: "));
    EXPECT_NE(bodyText(*q).find(",  perp. to "), std::string::npos);
}

TEST_F(LinearEquations, DialogKeepsTheAnswerFormApartFromTheGiven)
{
    struct Case
    {
        int given;
        int form;
        int expectedForm;
    };
    const Case cases[] = {
        {G::givenGraph, G::pointSlopeForm, G::slopeInterceptForm},
        {G::givenSlopeIntercept, G::slopeInterceptForm, G::standardForm},
        {G::givenSlopeIntercept, G::pointSlopeForm, G::standardForm},
        {G::givenStandard, G::standardForm, G::slopeInterceptForm},
        {G::givenTwoPoints, G::pointSlopeForm, G::pointSlopeForm},
        {G::givenAny, G::standardForm, G::standardForm},
    };
    for (const Case& c : cases) {
        choose(c.given, c.form);
        dialog->updateData(false);
        dialog->applyEnablingRules();
        EXPECT_EQ(dialog->value(G::optForm), c.expectedForm) << c.given << " " << c.form;
        EXPECT_EQ(dialog->value(G::optGiven), c.given);
    }
    choose(G::givenTwoPoints, G::pointSlopeForm);
    dialog->updateData(false);
    dialog->applyEnablingRules();
    for (const char* name : {"IDC_GRAPH", "IDC_STANDARD", "IDC_SIFORM", "IDC_POINTSLOPE", "IDC_ANY"})
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : {"IDC_TWOPOINTS", "IDC_POINTPERP", "IDC_POINTSLOPEFORM", "IDC_STANDARDFORM"})
        EXPECT_TRUE(enabled(name)) << name;
    choose(G::givenSlopeIntercept, G::standardForm);
    dialog->updateData(false);
    dialog->applyEnablingRules();
    EXPECT_FALSE(enabled("IDC_SLOPEINTERCEPT"));
    EXPECT_FALSE(enabled("IDC_POINTSLOPEFORM"));
    EXPECT_FALSE(enabled("IDC_STANDARD"));
    EXPECT_TRUE(enabled("IDC_SIFORM"));
}

TEST_F(LinearEquations, StoredFormTheDialogForbidsIsRepaired)
{
    set->options = {0, G::givenGraph, G::pointSlopeForm};
    const QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet("MLinearEquationsGenerator", stored);
    ASSERT_TRUE(loaded);
    auto* topic = static_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options, (std::vector<qint32>{0, G::givenGraph, G::slopeInterceptForm}));
    EXPECT_FALSE(warnings.lines().isEmpty());
}

} // namespace
