// Angle sum and difference identities: the presets, the texts each identity
// writes, the angles each identity can reach, the five choices the fixed
// candidates give, the signature, the working space of multiple choice and
// the repair of a stored set with every function cleared.

#include <set>

#include <QAbstractButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MSumDifferenceIdentity.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MSumDifferenceIdentityGenerator, oracle::checkTrigExactValue);

namespace {

using G = MSumDifferenceIdentityGenerator;

class SumDifferenceIdentity : public TopicFixture<G>
{
protected:
    SumDifferenceIdentity() : TopicFixture<G>("MSumDifferenceIdentityGenerator") {}
    // multipleChoice, units, identity, sine, cosine, tangent
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(SumDifferenceIdentity, PresetsAndTheDialogKeepAFunction)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 2, 1, 1, 0}));
    EXPECT_TRUE(set->description.isEmpty());
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Angle Sum and Difference Identity"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 2, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 0, 0, 1}));

    dialog->updateData(false);
    for (const char* name : {"IDC_TANGENT2"})
        dialog->findChild<QAbstractButton*>(name)->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_SINE2")->isChecked());
    EXPECT_EQ(dialog->values[G::optUseSine], 1);
}

TEST(SumDifferenceIdentityRecords, AStoredSetWithNoFunctionAsksSine)
{
    std::vector<qint32> options, dialog;
    ASSERT_TRUE(loadStoredRecord("MSumDifferenceIdentityGenerator", 1, {0, 0, 2, 0, 0, 0}, options, dialog));
    EXPECT_EQ(options, (std::vector<qint32>{0, 0, 2, 1, 0, 0}));
    EXPECT_EQ(dialog, options);
    EXPECT_TRUE(refusesAsFutureVersion("MSumDifferenceIdentityGenerator", 2));
}

TEST_F(SumDifferenceIdentity, EachIdentityReachesItsAnglesAndWritesItsTexts)
{
    struct Case
    {
        int identity;
        std::set<int> angles;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {0,
         {75, 105, 165, 195, 255, 285},
         "Evaluate using the angle sum identity: ",
         "Use the angle sum identity to find the exact value of each.",
         "Angle Sum Identity (Sine, Tangent)"},
        {1,
         {-105, -75, -15, 15, 75, 105},
         "Evaluate using the angle difference identity: ",
         "Use the angle difference identity to find the exact value of each.",
         "Angle Difference Identity (Sine, Tangent)"},
        {2,
         {-105, -75, -15, 15, 75, 105, 165, 195, 255, 285},
         "Evaluate using the angle sum or difference identity: ",
         "Use the angle sum or difference identity to find the exact value of each.",
         "Angle Sum/Difference Identity (Sine, Tangent)"},
    };
    for (const Case& c : cases) {
        use({0, 2, c.identity, 1, 0, 1});
        std::set<int> seen, units;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q);
            const int angle = set->firstAngle + set->sign * set->secondAngle;
            seen.insert(angle);
            units.insert(set->unitCode);
            EXPECT_EQ(q->prompt, CString(c.prompt));
            EXPECT_EQ(q->signatureParams[0], angle);
            EXPECT_EQ(q->signatureParams[1], 1000 * set->sign + set->unitCode);
            EXPECT_NE(set->functionIndex, 1);
            EXPECT_EQ(q->numChoices, 5);
            for (int k = 0; k < 5; ++k)
                EXPECT_GT(q->choiceList(k).count(), 0) << seed << " " << k;
        }
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(seen, c.angles);
        EXPECT_EQ(units, (std::set<int>{G::degreesCode, G::radiansCode}));
    }
}

TEST_F(SumDifferenceIdentity, MultipleChoiceSetsTheWorkingSpaceOfTheSet)
{
    set->m_nSpaceTrailing = 900;
    use({0, 0, 2, 1, 1, 0});
    EXPECT_EQ(questionFromSeed(*set, 5)->workSpaceHeight, 900);
    use({1, 0, 2, 1, 1, 0});
    EXPECT_EQ(questionFromSeed(*set, 5)->workSpaceHeight, 400);
    use({0, 0, 2, 1, 1, 0});
    EXPECT_EQ(questionFromSeed(*set, 5)->workSpaceHeight, 400);
}

// The degree sign belongs to the angle, inside the function's brackets of
// a negative angle: cos(-15°), not cos(-15)°; a positive angle reads sin 75°.
TEST_F(SumDifferenceIdentity, TheDegreeSignStandsWithTheAngle)
{
    static const QRegularExpression shown(
        QStringLiteral("^\\\\(sin|cos|tan)(\\(-\\d+\u00b0\\)| \\d+\u00b0)$"));
    use({0, 0, 1, 1, 1, 1});
    std::set<int> angles;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        auto q = questionFromSeed(*set, seed);
        ASSERT_TRUE(q);
        angles.insert(q->signatureParams[0]);
        ASSERT_EQ(q->body.count(), 1) << seed;
        const QString latex = QString::fromUtf8(q->body.mathText(0).constData());
        EXPECT_TRUE(shown.match(latex).hasMatch()) << latex.toStdString();
    }
    EXPECT_TRUE(angles.count(-15) && angles.count(75)) << "both signs drawn";
    EXPECT_TRUE(drawTrigPage(*set, {0, 0, 1, 1, 1, 1}, 8, "sum-difference-degrees"));
}

} // namespace
