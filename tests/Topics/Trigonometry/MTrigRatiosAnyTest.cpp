// Trig functions of any angle: exact, rounded and point answers against the
// standard library's functions at the drawn angle, "Undefined" exactly where
// the function is, the figure filter, the all-functions-off repair, and
// negative angles inside the function's brackets.

#include <cmath>
#include <map>
#include <string>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ShownSigns.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MTrigRatiosAny.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MTrigRatiosAnyGenerator, oracle::checkTrigRatio);

namespace {

using G = MTrigRatiosAnyGenerator;

const char* const kNames[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};

// The function's value from the sine and cosine of the angle; false where it
// is undefined (a zero denominator).
bool oracle(int f, double s, double c, double* out)
{
    const double eps = 1e-12;
    switch (f) {
    case 0:
        *out = s;
        return true;
    case 1:
        *out = c;
        return true;
    case 2:
        *out = s / c;
        return std::fabs(c) > eps;
    case 3:
        *out = 1 / s;
        return std::fabs(s) > eps;
    case 4:
        *out = 1 / c;
        return std::fabs(c) > eps;
    default:
        *out = c / s;
        return std::fabs(s) > eps;
    }
}

class TrigRatiosAny : public TopicFixture<G>
{
protected:
    TrigRatiosAny() : TopicFixture<G>("MTrigRatiosAnyGenerator") {}
    // units, given, complexity, lessThanOneTurn, onlyPositive; all functions on
    void use(int units, int given, int complexity, int small = 0, int positive = 0)
    {
        set->options = {1, 1, 1, 1, 1, 1, 1, units, given, complexity, small, positive};
        set->optionsToDialog();
    }
    static QString answerText(const MExpQuestion& q) { return listText(q.choiceList(q.correctChoice())); }
    static void expectValue(const MExpQuestion& q, int f, double s, double c, double tolerance, bool rounded)
    {
        double expected = 0.0;
        const MMathList& answer = q.choiceList(q.correctChoice());
        if (!oracle(f, s, c, &expected)) {
            EXPECT_EQ(answerText(q), "Undefined");
            return;
        }
        ASSERT_NE(answerText(q), "Undefined");
        const double value = rounded ? answerText(q).toDouble() : evaluateItem(*answer.itemAt(0));
        EXPECT_NEAR(value, expected, tolerance) << answerText(q).toStdString();
    }
};

TEST_F(TrigRatiosAny, DefaultsPresetsAndTheSineRule)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set->description, CString("Trig Ratios of Any Angle"));
    auto* dialog = set->classicDialog();
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 1, 1, 1, 1, 2, 1, 0, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 1, 1, 1, 1, 2, 0, 2, 0, 0}));
    EXPECT_EQ(dialog->windowTitle(), QString("Trig Ratios of Any Angle"));
    dialog->show();
    for (const char* name :
         {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"})
        dialog->findChild<QAbstractButton*>(name)->click();
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>("IDC_SINE")->isChecked());
    EXPECT_EQ(dialog->value(G::optUseSine), 1);
}

TEST_F(TrigRatiosAny, AStoredSetWithEveryFunctionOffAsksSine)
{
    set->options = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    const QByteArray bytes = storeSet(*set);
    auto loaded = loadSet("MTrigRatiosAnyGenerator", bytes);
    ASSERT_TRUE(loaded);
    auto* topic = static_cast<G*>(loaded.get());
    EXPECT_EQ(topic->options[G::optUseSine], 1);
    EXPECT_EQ(topic->classicDialog()->values[G::optUseSine], 1);
    // A working copy with every function off generates sine questions.
    set->optionsToDialog();
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[5], 0);
    }
}

TEST_F(TrigRatiosAny, ExactValuesAgreeWithTheLibraryAndUndefinedWhereItIs)
{
    int undefined = 0;
    for (int given : {0, 1}) {
        use(2, given, G::exactValue);
        for (int seed = 1; seed <= 200; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int f = q->signatureParams[5];
            const double a = q->signatureParams[1] * M_PI / 180;
            EXPECT_EQ(q->signatureParams[0], 3);
            EXPECT_TRUE(itemText(*q->questionBody().itemAt(0)).startsWith(kNames[f]));
            if (given == 0) {
                EXPECT_GE(referenceAngle(q->signatureParams[1]), 10);
            }
            double dummy = 0.0;
            undefined += oracle(f, std::sin(a), std::cos(a), &dummy) ? 0 : 1;
            expectValue(*q, f, std::sin(a), std::cos(a), 1e-9, false);
            if (q->signatureParams[4] == 1)
                expectNoDecimalText(*q);
        }
    }
    EXPECT_GT(undefined, 0);
}

TEST_F(TrigRatiosAny, RoundedValuesHaveFourPlaces)
{
    use(0, 1, G::roundedValue, 0, 0);
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int f = q->signatureParams[5];
        const double a = q->signatureParams[1] * M_PI / 180;
        EXPECT_LE(std::abs(q->signatureParams[1]), 350 + 720);
        const QString text = answerText(*q);
        if (text != "Undefined") {
            EXPECT_TRUE(text.contains(QRegularExpression("^-?[0-9]+\\.[0-9]{4}$"))) << text.toStdString();
        }
        expectValue(*q, f, std::sin(a), std::cos(a), 0.00005 + 1e-12, true);
    }
}

TEST_F(TrigRatiosAny, RoundedWrongChoiceReadsTheConvertedAngleAsDegrees)
{
    use(0, 1, G::roundedValue);
    set->angle = 150;
    set->ratioIndex = 1;
    set->inRadians = 0;
    // cos of 150 converted to radians (2.618) and taken as degrees.
    const QString converted = QString::number(std::cos(150 * M_PI / 180 * M_PI / 180), 'f', 4);
    bool seen = false;
    seedRandom(21);
    for (int i = 0; i < 200 && !seen; ++i)
        seen = listText(set->makeWrongChoice()) == converted;
    EXPECT_TRUE(seen) << converted.toStdString();
}

TEST_F(TrigRatiosAny, PointRatiosAgreeWithTheAngleThroughThePoint)
{
    for (int positive : {0, 1}) {
        use(0, 1, G::givenPoint, 0, positive);
        for (int seed = 1; seed <= 150; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MMathList body = q->questionBody();
            ASSERT_EQ(body.count(), 4);
            const auto* point = body.itemAt(3)->payload<MOrderedPair>();
            ASSERT_TRUE(point);
            double px = 0.0, py = 0.0;
            ASSERT_TRUE(evaluate(point->x(), &px, 0, 0.0) && evaluate(point->y(), &py, 0, 0.0));
            EXPECT_NE(px, 0.0);
            EXPECT_NE(py, 0.0);
            const double t = std::atan2(py, px);
            expectValue(*q, q->signatureParams[5], std::sin(t), std::cos(t), 1e-9, false);
        }
    }
}

TEST_F(TrigRatiosAny, PointFiguresShowTheNegativeCoterminalAngle)
{
    use(0, 0, G::givenPoint, 0, 0);
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_LT(set->angle, 0.0);
        EXPECT_GT(set->angle, -360.0);
        EXPECT_EQ(q->questionBody().itemAt(2)->kind(), MMathObject::kindShape);
    }
}

// A negative angle of the text kind stands in the function's brackets with
// its sign and its degree, tan(-312°) and sec(-7π/6), never tan -312°; a
// positive one reads sin 336°.
TEST_F(TrigRatiosAny, ANegativeAngleStandsInTheFunctionsBrackets)
{
    choosePreset(*set, 2);
    // A point drawn stays from question to question, so the seeds run in
    // order; the function is drawn by a shuffle, seeded too.
    const std::map<int, std::string> pinned = {{1, "\\cos(-315\xC2\xB0)"},
                                               {3, "\\sec 60\xC2\xB0"},
                                               {5, "\\cot\\left(-\\frac{7\\pi}6\\right)"},
                                               {7, "\\csc\\frac{7\\pi}4"}};
    for (int seed = 0; seed < 200; ++seed) {
        seedShuffles(static_cast<unsigned int>(seed));
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(misplacedSignIn(*q), "") << "seed " << seed;
        const auto shown = pinned.find(seed);
        if (shown != pinned.end()) {
            EXPECT_EQ(std::string(q->body.mathText(0).constData()), shown->second) << "seed " << seed;
        }
    }
}

TEST_F(TrigRatiosAny, DrawsDiagramPages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0}, 4, "trig-ratios-exact"));
    auto points = createTopicAs<G>("MTrigRatiosAnyGenerator");
    EXPECT_TRUE(drawTrigPage(*points, {1, 1, 1, 1, 1, 1, 1, 0, 0, 2, 0, 1}, 4, "trig-ratios-point"));
}

} // namespace
