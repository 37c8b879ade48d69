// Double-angle and half-angle identities: the dialog's rules (find and given
// groups never empty, given boxes only for the ratio form) and their repair on
// load, the texts of each identity and form, the angles the angle form
// reaches, the quadrant of a half angle, the signatures that make a double
// and a half angle of the same value duplicates, and the pages.

#include <set>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/ShownSigns.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MDoubleHalfIdentity.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MDoubleHalfIdentityGenerator, oracle::checkDoubleHalfAngle);

namespace {

using G = MDoubleHalfIdentityGenerator;

std::vector<qint32> options(int identity, int units, int complexity, std::vector<qint32> find,
                            std::vector<qint32> given, int beyond)
{
    std::vector<qint32> v{0, identity, units, complexity};
    v.insert(v.end(), find.begin(), find.end());
    v.insert(v.end(), given.begin(), given.end());
    v.push_back(beyond);
    return v;
}

class DoubleHalfIdentity : public TopicFixture<G>
{
protected:
    DoubleHalfIdentity() : TopicFixture<G>("MDoubleHalfIdentityGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(DoubleHalfIdentity, DialogKeepsAFunctionInEachGroupAndGivenBoxesFollowTheForm)
{
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Double-Angle and Half-Angle Identities"));
    EXPECT_EQ(set->options, options(2, 0, 1, {1, 1, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0));
    dialog->updateData(false);
    for (const char* name : {"IDC_SINE2", "IDC_COSINE2", "IDC_TANGENT2", "IDC_COSINE3"})
        dialog->findChild<QAbstractButton*>(name)->setChecked(false);
    dialog->findChild<QAbstractButton*>("IDC_EVAL")->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_SINE2")->isChecked());
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_SINE3")->isChecked());
    EXPECT_FALSE(dialog->findChild<QWidget*>("IDC_COSECANT3")->isEnabled());
    dialog->findChild<QAbstractButton*>("IDC_RELATIVE")->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->findChild<QWidget*>("IDC_COSECANT3")->isEnabled());

    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, options(2, 1, 1, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 1));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, options(0, 0, 0, {1, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0));
}

TEST(DoubleHalfIdentityRecords, EmptyGroupsLoadWithSine)
{
    std::vector<qint32> loaded, dialog;
    ASSERT_TRUE(loadStoredRecord("MDoubleHalfIdentityGenerator", 1,
                                 options(1, 0, 1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0), loaded,
                                 dialog));
    EXPECT_EQ(loaded, options(1, 0, 1, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 0));
    EXPECT_TRUE(refusesAsFutureVersion("MDoubleHalfIdentityGenerator", 2));
}

TEST_F(DoubleHalfIdentity, TextsFollowTheIdentityAndTheForm)
{
    use(options(2, 0, 0, {1, 1, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0));
    auto q = questionFromSeed(*set, 4);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Evaluate using a double-angle or half-angle identity:"));
    EXPECT_EQ(
        set->directions,
        CString("Use a double-angle or half-angle identity to find the exact value of each expression."));
    EXPECT_EQ(set->description, CString("Using The Double-Angle Or Half-Angle Identity To Evaluate Angles"));
    use(options(1, 0, 1, {1, 1, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0));
    ASSERT_TRUE(questionFromSeed(*set, 4));
    EXPECT_EQ(set->description, CString("Using The Half-Angle Identity Given One Ratio Value"));
}

TEST_F(DoubleHalfIdentity, DoubleAnglesStayWithinTheFirstNineAndNeverAskAnUndefinedValue)
{
    use(options(0, 0, 0, {0, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0));
    std::set<int> doubled;
    // The working fields follow the last wrong choice; the signature keeps the
    // question's own angle (times 100) and function.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        auto q = questionFromSeed(*set, seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], G::degreesCode + 200);
        const int twice = q->signatureParams[1] / 100;
        EXPECT_EQ(twice % 2, 0);
        EXPECT_GE(twice, 0);
        EXPECT_LE(twice, 360);
        EXPECT_FALSE(isTrigUndefined(2, twice, true)) << twice;
        doubled.insert(twice);
    }
    EXPECT_TRUE(doubled.count(60) && doubled.count(240) && doubled.count(0));
    EXPECT_FALSE(doubled.count(90) || doubled.count(270));
}

TEST(DoubleHalfIdentityQuadrants, HalfAnglesFollowTheShiftedQuadrant)
{
    // theta in quadrant c shifted by whole turns: theta / 2 lies in the
    // quadrant of the middle of its interval.
    for (int shift = -1; shift <= 1; ++shift) {
        for (int c = 1; c <= 4; ++c) {
            const double middle = (90.0 * (c - 1) + 45.0 + 360.0 * shift) / 2.0;
            const int expected = quadrantOfAngle(middle);
            EXPECT_EQ(G::halfAngleQuadrant(c, shift), expected) << c << " " << shift;
        }
    }
}

TEST_F(DoubleHalfIdentity, DoubleAndHalfAnglesOfOneValueShareTheirSignature)
{
    // sin 60° comes from 30° doubled or from 120° halved.
    std::set<std::vector<qint32>> byKind[2];
    for (int kind : {0, 1}) {
        use(options(kind, 0, 0, {1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 0));
        for (unsigned seed = 1; seed <= 200; ++seed) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q);
            byKind[kind].insert(q->signature());
        }
    }
    std::vector<qint32> sine60{G::kindCode, G::degreesCode, 6000, 0, 0, 0, 0};
    EXPECT_TRUE(byKind[0].count(sine60));
    EXPECT_TRUE(byKind[1].count(sine60));
}

// An angle in degrees carries its sign and its degree inside the function's
// brackets, sec(-60°), as a positive one reads sin 60°; half an odd degree
// keeps its mixed number inside them too.
TEST_F(DoubleHalfIdentity, AnAngleInDegreesHoldsItsSignAndItsDegree)
{
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    for (const char* name : {"IDC_HALF", "IDC_EITHERUNIT", "IDC_EVAL", "IDC_ODDANGLES", "IDC_COSINE2",
                             "IDC_TANGENT2", "IDC_COSECANT2", "IDC_SECANT2", "IDC_COTANGENT2"})
        dialog->findChild<QAbstractButton*>(name)->setChecked(true);
    dialog->findChild<QAbstractButton*>("IDC_SINE2")->setChecked(false);
    dialog->optionsChanged();
    set->dialogToOptions();
    ASSERT_EQ(set->options, options(1, 2, 0, {0, 1, 1, 1, 1, 1}, {0, 1, 0, 0, 0, 0}, 1));
    const struct
    {
        unsigned seed;
        const char* latex;
    } pinned[] = {
        {21, "\\tan(-157\\frac12\xC2\xB0)"}, {1, "\\sec 22\\frac12\xC2\xB0"}, {0, "\\sec 150\xC2\xB0"}};
    for (const auto& p : pinned) {
        auto q = questionFromSeed(*set, p.seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(std::string(q->body.mathText(0).constData()), p.latex) << "seed " << p.seed;
    }
    int negative = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        auto q = questionFromSeed(*set, seed);
        ASSERT_TRUE(q);
        const std::string body(q->body.mathText(0).constData());
        EXPECT_EQ(argumentSignOutsideIn(body), "") << "seed " << seed;
        negative += body.find("(-") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(negative, 0) << "no negative angle to look at";
}

TEST_F(DoubleHalfIdentity, DrawsBothForms)
{
    EXPECT_TRUE(drawTrigPage(*set, options(1, 2, 0, {1, 1, 1, 1, 1, 1}, {0, 1, 0, 0, 0, 0}, 1), 8,
                             "double-half-at-angle"));
    set->questionList.removeAll();
    EXPECT_TRUE(drawTrigPage(*set, options(2, 2, 1, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, 1), 8,
                             "double-half-ratio"));
}

} // namespace
