#include <algorithm>
#include <cmath>
#include <iterator>

#include <QAbstractButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MLogInverses.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleExponentialEquations.h"

PLETHIC_ANSWER_ORACLE(MLogInversesGenerator, oracle::checkExpLogInverse);
PLETHIC_ANSWER_ORACLE(MInversesExponentialFunctionsGenerator, oracle::checkExpLogInverse);

namespace {

using G = MLogInversesGenerator;

class LogInverses : public ClassicTopicFixture<G>
{
protected:
    LogInverses() : ClassicTopicFixture("MLogInversesGenerator") {}
    QSlider* slider() const { return set->classicDialog()->findChild<QSlider*>("IDC_NUMPARTS"); }
};

bool holdsLogarithm(const MExpression& e)
{
    if (e.kind == MExpression::kindLogarithm)
        return true;
    for (int k = 0; k < e.childCount(); ++k)
        if (holdsLogarithm(*e.child(k)))
            return true;
    return false;
}

TEST_F(LogInverses, IdentityDefaultsPresetsAndBaseOrder)
{
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 3, 0}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Logarithms and Exponents as Inverses"));
    EXPECT_EQ(dialog->findChild<QAbstractButton*>("IDC_FINDLOG")->text(),
              QStringLiteral("Find the inverse of a exponential expression"));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 2, 3, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 3, 3, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 4, 1, 1}));
    // The buttons count in the order 10, e, 10 or e, any base, whatever the grid.
    const char* bases[] = {"IDC_0_BASE10", "IDC_1_BASEE2", "IDC_2_BASE10ORE", "IDC_3_ANY"};
    for (int b = 0; b < 4; ++b) {
        dialog->findChild<QAbstractButton*>(bases[b])->click();
        dialog->updateData(true);
        EXPECT_EQ(dialog->values[G::optBase], b) << bases[b];
    }

    std::unique_ptr<MGenerator> preset = createTopic("MInversesExponentialFunctionsGenerator");
    ASSERT_TRUE(preset);
    EXPECT_EQ(dynamic_cast<MClassicFrame&>(*preset).options, (std::vector<qint32>{0, 2, 3, 1}));
    EXPECT_EQ(storedTrailingInts(*preset, 5), (std::vector<qint32>{1, 0, 2, 3, 1}));
    preset.reset();
    flushDeferredDeletes();
}

// Exponential functions have at most four parts: the slider's range follows
// the kind, and a larger value comes down to 4, in the dialog and on load.
TEST_F(LogInverses, SliderRangeFollowsTheKind)
{
    EXPECT_EQ(afterChange({0, 6, 3, 1}), (std::vector<qint32>{0, 4, 3, 1}));
    EXPECT_EQ(slider()->maximum(), 4);
    EXPECT_EQ(slider()->value(), 4);
    EXPECT_EQ(afterChange({0, 6, 3, 0}), (std::vector<qint32>{0, 6, 3, 0}));
    EXPECT_EQ(slider()->maximum(), 6);
    EXPECT_EQ(slider()->value(), 6);

    use({0, 6, 3, 1});
    const QByteArray stored = storeSet(*set);
    WarningCatcher warnings;
    std::unique_ptr<MGenerator> loaded = loadSet("MLogInversesGenerator", stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<MClassicFrame&>(*loaded).options, (std::vector<qint32>{0, 4, 3, 1}));
    EXPECT_TRUE(warnings.contains(QStringLiteral("nothing to generate")));
    loaded.reset();
    flushDeferredDeletes();
}

TEST_F(LogInverses, TitlesPromptAndSpacing)
{
    struct Case
    {
        std::vector<qint32> options;
        const char* title;
        int spacing;
    };
    const Case cases[] = {
        {{0, 2, 3, 1}, "Inverses of Two-Step Exponential Functions (All Logs)", 900},
        {{1, 3, 2, 0}, "Inverses of Three-Step Common and Natural Logarithms", 100},
        {{0, 6, 0, 0}, "Inverses of Six-Step Common Logarithms", 900},
        {{1, 1, 1, 1}, "Inverses of One-Step Exponential Functions (Natural Logs)", 100},
    };
    for (const Case& c : cases) {
        use(c.options);
        auto q = make(7);
        ASSERT_TRUE(q) << c.title;
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(set->directions, CString("Find the inverse of each function."));
        EXPECT_EQ(q->prompt, CString("Find the inverse: "));
        EXPECT_EQ(q->questionKindCode, 347);
        EXPECT_EQ(set->m_nSpaceTrailing, c.spacing);
        EXPECT_EQ(q->workSpaceHeight, c.spacing);
    }
}

// One part of any base is the bare pair; other bases always transform once.
// Logarithmic questions have exponential keys and the other way round.
TEST_F(LogInverses, PartsAndForms)
{
    for (int kind = 0; kind < 2; ++kind) {
        use({1, 1, 3, kind});
        for (int seed = 0; seed < 12; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(set->transformationCount(), 0);
            const MEquation& body = *q->body.itemAt(0)->payload<MEquation>();
            const MEquation& key = *q->choiceList(q->correctChoice()).itemAt(0)->payload<MEquation>();
            EXPECT_EQ(holdsLogarithm(body.right()), kind == 0) << q->body.plainText().constData();
            EXPECT_EQ(holdsLogarithm(key.right()), kind == 1);
        }
        use({0, 1, 0, kind});
        ASSERT_TRUE(make(3));
        EXPECT_EQ(set->transformationCount(), 1);
    }
}

// Parameters whose logarithm is nowhere defined (log(-4x^2)) are drawn
// again, and a wrong choice with the key's values (2^(x/2) beside 4^(x/4))
// is refused.
const double kGrid[] = {-9.5, -3.7, -1.3, -0.4, 0.3, 0.9, 1.6, 2.8, 4.4, 8.1, 12.6};

bool valueAt(const MExpression& e, double x, double& v)
{
    MExpression bound(e);
    substitute(bound, 'x', MExpression(MNumber(x, false)), false);
    return evaluate(bound, &v, 0, 0.0) && std::isfinite(v);
}

const MExpression& rightSide(const MMathList& list)
{
    return list.itemAt(0)->payload<MEquation>()->right();
}

// No two choices, the key or wrong ones, are one function (2^(x/2) and
// 4^(x/4), or log base 1/4 of x^4 and log base 1/2 of x²).
void expectNoTwoChoicesAlike(const MExpQuestion& q, int seed)
{
    for (int i = 0; i < q.numChoices; ++i) {
        const MExpression& first = rightSide(q.choiceList(i));
        for (int j = i + 1; j < q.numChoices; ++j) {
            const MExpression& second = rightSide(q.choiceList(j));
            EXPECT_TRUE(std::any_of(std::begin(kGrid), std::end(kGrid),
                                    [&](double x) {
                                        double a = 0, b = 0;
                                        const bool hasA = valueAt(first, x, a);
                                        const bool hasB = valueAt(second, x, b);
                                        return hasA != hasB ||
                                               (hasA && std::fabs(a - b) > 1e-9 * (1 + std::fabs(a)));
                                    }))
                << "seed " << seed << ": " << q.choiceList(i).plainText().constData() << " / "
                << q.choiceList(j).plainText().constData();
        }
    }
}

TEST_F(LogInverses, FunctionsHaveADomainAndNoTwoChoicesAreOneFunction)
{
    for (int kind = 0; kind < 2; ++kind) {
        use({1, 4, 3, kind});
        for (int seed = 0; seed < 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MExpression& logarithm = rightSide(kind == 0 ? q->body : q->choiceList(q->correctChoice()));
            double v = 0;
            EXPECT_TRUE(std::any_of(std::begin(kGrid), std::end(kGrid), [&](double x) {
                return valueAt(logarithm, x, v);
            })) << q->body.plainText().constData();
            expectNoTwoChoicesAlike(*q, seed);
        }
    }
}

// The function and its inverse are one-to-one: no logarithm of an even
// power of x (log(4 - 4x^2) has one value at x and -x), in either kind.
TEST_F(LogInverses, LogarithmsTakeNoValueTwice)
{
    for (int kind = 0; kind < 2; ++kind) {
        for (int base = 0; base < 4; ++base) {
            use({0, kind == 0 ? 6 : 4, base, kind});
            for (int seed = 0; seed < 60; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                for (int i = 0; i < q->numChoices; ++i) {
                    const MExpression& logarithm =
                        rightSide(kind == 0 && i == 0 ? q->body : q->choiceList(i));
                    if (kind == 0 && i > 0)
                        continue;
                    for (double x : kGrid) {
                        double a = 0, b = 0;
                        if (x > 0 && valueAt(logarithm, x, a) && valueAt(logarithm, -x, b)) {
                            EXPECT_GT(std::fabs(a - b), 1e-9 * (1 + std::fabs(a)))
                                << "seed " << seed << ": " << q->body.plainText().constData();
                        }
                    }
                }
            }
        }
    }
}

TEST(LogInversesPresets, NoTwoChoicesAreOneFunction)
{
    for (const char* className : {"MLogInversesGenerator", "MInversesExponentialFunctionsGenerator"}) {
        std::unique_ptr<MGenerator> set = createTopic(className);
        ASSERT_TRUE(set);
        for (int preset = 0; preset < 4; ++preset) {
            choosePreset(*set, preset);
            for (int seed = 50000 + 1000 * preset; seed < 50300 + 1000 * preset; ++seed) {
                std::unique_ptr<MExpQuestion> q = questionFromSeed(*set, static_cast<unsigned int>(seed));
                ASSERT_TRUE(q) << className << " seed " << seed;
                expectNoTwoChoicesAlike(*q, seed);
            }
        }
    }
}

} // namespace
