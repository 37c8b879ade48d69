// Evaluating and graphing functions: the points and values of evaluation
// questions by number format, the discrete domains and the plotted answers of
// graphing questions, the working space, the fallback to linear functions and
// the dialog's rules.

#include <cmath>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/RelationsAndFunctions/MFunctionsEval.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleBasics.h"

PLETHIC_ANSWER_ORACLE(
    MFunctionsEvalZtGenerator,
    oracle::eitherOf(oracle::eitherOf(oracle::checkFunctionValue, oracle::checkValueAtPoint),
                     oracle::eitherOf(oracle::checkFunctionOnDomain, oracle::checkGraphOfFunction)));

namespace {

using G = MFunctionsEvalZtGenerator;
using O = MFunctionsEvalZtOptions;

int countPoints(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (dynamic_cast<const MPointElement*>(e))
            ++n;
        else if (auto* group = dynamic_cast<const MShape*>(e))
            n += countPoints(*group);
    }
    return n;
}

double valueOf(const MExpression& e, double x = 0)
{
    double v = NAN;
    evaluate(e, &v, 'x', x);
    return v;
}

class FunctionsEval : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::unique_ptr<MGenerator> made = createTopic("MFunctionsEvalZtGenerator");
        ASSERT_TRUE(made);
        set.reset(static_cast<G*>(made.release()));
        dialog = set->options;
    }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }
    std::unique_ptr<MExpQuestion> make(int seed)
    {
        seedRandom(static_cast<unsigned int>(seed));
        return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set->makeQuestion()));
    }
    static const MEquation& equationAt(const MExpQuestion& q, int index)
    {
        static const MEquation none;
        const MMathObject* item = q.body.itemAt(index);
        return item && item->payload<MEquation>() ? *item->payload<MEquation>() : none;
    }
    static const MShape* answerShape(const MExpQuestion& q)
    {
        return q.choiceList(q.correctChoice()).singleShape();
    }

    std::unique_ptr<G> set;
    O* dialog = nullptr;
};

TEST_F(FunctionsEval, EvaluationPointsAndValuesFollowTheNumberFormat)
{
    dialog->setValue(O::notation, 0);
    for (int format : {0, 1, 2}) {
        dialog->setValue(O::numberFormat, format);
        for (int seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "format " << format << " seed " << seed);
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MExpression& f = equationAt(*q, 0).right();
            const double p = valueOf(equationAt(*q, q->body.count() - 1).right());
            const MExpression* answer = q->choiceList(q->correctChoice()).singleExpression();
            ASSERT_TRUE(answer);
            const double v = valueOf(*answer);
            EXPECT_GT(v, -10);
            EXPECT_LT(v, 10);
            EXPECT_NEAR(v, valueOf(f, p), 1e-9);
            const bool whole = std::fabs(p - std::round(p)) < 1e-9;
            if (format == 0) {
                EXPECT_TRUE(whole);
                EXPECT_LE(std::fabs(p), 10);
            } else if (format == 1) {
                EXPECT_FALSE(whole) << p;
                bool fits = false;
                for (int d = 2; d <= 5; ++d)
                    fits = fits || std::fabs(p * d - std::round(p * d)) < 1e-9;
                EXPECT_TRUE(fits) << p;
            } else {
                EXPECT_FALSE(whole) << p;
                EXPECT_LT(std::fabs(p), 10);
                EXPECT_NEAR(p * 10, std::round(p * 10), 1e-9);
            }
        }
    }
}

TEST_F(FunctionsEval, DiscreteDomainAnswerPlotsExactlyItsPoints)
{
    dialog->setHardOptions();
    for (int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& f = equationAt(*q, 0).right();
        const MMathList domainLine = q->body.line(q->body.lineCount() - 1);
        EXPECT_EQ(domainLine.plainText().left(8), CString("Domain: "));
        const MMathObject* listed = domainLine.itemAt(1);
        ASSERT_TRUE(listed && listed->payload<MSolutionSet>()) << seed;
        const MSolutionSet& domain = *listed->payload<MSolutionSet>();
        EXPECT_LE(domain.count(), 5);
        EXPECT_GE(domain.count(), 1);
        for (int i = 0; i < domain.count(); ++i) {
            MExpression x;
            ASSERT_TRUE(domain.solution(i, x));
            const double value = valueOf(x);
            EXPECT_EQ(value, std::round(value));
            EXPECT_LE(std::fabs(value), 8);
            EXPECT_LE(std::fabs(valueOf(f, value)), 8);
        }
        const MShape* shape = answerShape(*q);
        ASSERT_TRUE(shape);
        EXPECT_EQ(countPoints(*shape), domain.count());
        EXPECT_FALSE(const_cast<MShape*>(shape)->findByName(CString("Curve"), true));
    }
}

TEST_F(FunctionsEval, WholeGraphShowsCurveAndEveryDomainPoint)
{
    dialog->setValue(O::complexity, G::graphWhole);
    for (int seed = 0; seed < 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MExpression& f = equationAt(*q, 0).right();
        const MShape* shape = answerShape(*q);
        ASSERT_TRUE(shape);
        EXPECT_TRUE(const_cast<MShape*>(shape)->findByName(CString("Curve"), true));
        EXPECT_EQ(countPoints(*shape), G::discreteDomain(f).count());
        EXPECT_EQ(q->signatureParams[0], f.hash());
    }
}

TEST_F(FunctionsEval, WorkingSpaceAndWorkGraph)
{
    struct Case
    {
        int complexity;
        bool provideGraph;
        bool multipleChoice;
        int space;
        bool workGraph;
    };
    const Case cases[] = {
        {G::evaluate, true, false, 800, false},
        {G::graphWhole, true, false, 500, true},
        {G::graphDiscreteDomain, false, false, 2500, false},
        {G::graphWhole, true, true, 300, true},
    };
    for (const Case& c : cases) {
        dialog->setValue(O::complexity, c.complexity);
        dialog->setValue(O::provideGraph, c.provideGraph);
        dialog->freeResponseIndex = c.multipleChoice ? 1 : 0;
        auto q = make(11);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->workSpaceHeight, c.space) << c.complexity << c.provideGraph << c.multipleChoice;
        EXPECT_EQ(q->workShape != nullptr, c.workGraph);
        EXPECT_EQ(q->answerShape != nullptr, c.workGraph);
    }
}

TEST_F(FunctionsEval, NoKindCheckedMeansLinear)
{
    set->storedOptions[O::relationLine] = 0;
    set->storedOptions[O::relationLineWithBend] = 0;
    set->storedOptions[O::relationParabola] = 0;
    std::unique_ptr<MGenerator> loaded = loadSet("MFunctionsEvalZtGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    set.reset(static_cast<G*>(loaded.release()));
    for (int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->functionKind, G::linear);
        EXPECT_EQ(degree(equationAt(*q, 0).right()), 1) << q->body.plainText().constData();
    }
}

TEST_F(FunctionsEval, DialogRules)
{
    dialog->setValue(O::relationLine, 0);
    dialog->setValue(O::relationLineWithBend, 0);
    dialog->setValue(O::relationParabola, 0);
    dialog->setValue(O::complexity, G::graphDiscreteDomain);
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(dialog->flag(O::relationLine));
    auto enabled = [this](const char* name) {
        return dialog->findChild<QAbstractButton*>(QString::fromLatin1(name))->isEnabled();
    };
    EXPECT_FALSE(enabled("radioButtonNumberFormatFractions"));
    EXPECT_TRUE(enabled("checkBoxProvideGraph"));
    dialog->setValue(O::complexity, G::evaluate);
    dialog->setValue(O::numberFormat, 2);
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(enabled("radioButtonNumberFormatDecimals"));
    EXPECT_FALSE(enabled("checkBoxProvideGraph"));
    EXPECT_EQ(dialog->value(O::numberFormat), 2);
}

} // namespace
