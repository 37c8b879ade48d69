// Simplifying radicals: the option table and its older schemas, the presets
// and the dialog's rule, the fixed smallest case, the absolute value signs,
// the directions and the signature.

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "Topics/Radicals/MSimplifyRadical.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MSimplifyRadicalGenerator, oracle::checkSimplifiedRadical);

namespace {

using G = MSimplifyRadicalGenerator;

class SimplifyRadical : public TopicFixture<G>
{
protected:
    SimplifyRadical() : TopicFixture<G>("MSimplifyRadicalGenerator") {}
    // multipleChoice, variableCount, numRange, coefficients, unsimplified, abs, radicalType
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    static std::string text(const MMathList& list) { return std::string(list.plainText().constData()); }
};

TEST_F(SimplifyRadical, DefaultsPresetsAndTexts)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 5, 0, 0, 0, 2}));
    EXPECT_EQ(set->directions, CString("Simplify."));
    EXPECT_EQ(set->description, CString("Simplifying Radicals"));
    EXPECT_EQ(set->m_nSpaceTrailing, 680);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Simplifying Radicals"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 3, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 6, 1, 1, 0, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 6, 1, 1, 1, 1}));
}

TEST_F(SimplifyRadical, AbsoluteValueBoxFollowsTheVariableCountAndKeepsItsValue)
{
    use({0, 0, 5, 0, 0, 1, 2});
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    dialog->optionsChanged();
    auto* box = dialog->findChild<QAbstractButton*>("IDC_USEABS");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(dialog->value(G::optUseAbsoluteValue), 1);
    EXPECT_EQ(dialog->findChild<QLabel*>("rangeLabel")->text(), QString::fromUtf8("\xC2\xB1"
                                                                                  "8"));
    dialog->setValue(G::optVariableCount, 2);
    dialog->updateData(false);
    dialog->optionsChanged();
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(SimplifyRadical, SmallestSquareRootIsAlwaysTheRootOfEight)
{
    for (int unsimplified : {0, 1}) {
        use({0, 0, 0, 0, unsimplified, 0, 0});
        for (int seed = 1; seed <= 10; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            MExpression root;
            makeRoot(root, MExpression(2), MExpression(8));
            EXPECT_EQ(text(q->body), text(MMathList(MMathObject(root))));
            MExpression expected("2sqrt(2)");
            apply(expected, MExpression::opSimplify);
            EXPECT_EQ(text(q->choiceList(q->correctChoice())), text(MMathList(MMathObject(expected))));
            EXPECT_EQ(q->signatureParams[0], 800000);
        }
    }
}

TEST_F(SimplifyRadical, AbsoluteValueSignsOnlyWhenAsked)
{
    for (int useAbs : {0, 1}) {
        use({1, 3, 6, 1, 0, useAbs, 0});
        int withSigns = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            for (int i = 0; i < 5; ++i) {
                const bool signs = text(q->choiceList(i)).find("abs(") != std::string::npos;
                withSigns += signs ? 1 : 0;
                if (useAbs == 0) {
                    EXPECT_FALSE(signs) << text(q->choiceList(i));
                }
            }
        }
        if (useAbs == 1) {
            EXPECT_GT(withSigns, 0);
        }
        EXPECT_EQ(set->directions,
                  CString(useAbs == 1 ? "Simplify.  Use absolute value signs when necessary." : "Simplify."));
    }
}

// A product of two terms with letters: the powers of a letter that dropped
// bars left apart (a^2 b a^3).
bool holdsSplitTerms(const MExpression& e)
{
    int terms = 0;
    for (int i = 0; i < e.childCount(); ++i) {
        if (holdsSplitTerms(*e.child(i)))
            return true;
        terms += e.child(i)->isTermLeaf() && containsVariable(*e.child(i), false) ? 1 : 0;
    }
    return e.kind == MExpression::kindProduct && terms >= 2;
}

// Absolute value signs "when necessary" stand only on what can be negative
// where the problem is defined: an even root of a positive number times a
// letter to an odd power already keeps that letter at least 0, and one of
// letters to odd powers keeps their product at least 0. The key is simplified
// again where bars were dropped.
TEST(RadicalAnswers, AbsoluteValuesOnlyWhereALetterCanBeNegative)
{
    struct Case
    {
        const char* problem;
        bool signs;
    };
    const Case cases[] = {
        {"sqrt(6x)*sqrt(2x)", false},
        {"sqrt(45v^3)", false},
        {"sqrt(x^2)", true},
        {"sqrt(12x^2)", true},
        {"sqrt(x^3*y)", true},
        {"sqrt(3x)*sqrt(5x^3)", false},
        {"sqrt(8x^3)*sqrt(2y^2)", true},
        {"root(4, 32v^5)", false},
        {"root(3, 16x^4)", false},
        // Letters whose product is kept at least 0, alone or with one that is.
        {"sqrt(3x^2*y^3)/sqrt(2x^3*y^3)", false},
        {"(sqrt(5u^4*v^3) - 2)/(6 + sqrt(5u^3*v))", false},
        {"(12 - 4sqrt(10a^5*b))/(-17a - sqrt(17a^6*b))", false},
        {"sqrt(x^3*y^3)", false},
        {"sqrt(x^5*y)*sqrt(x*y)", false},
        {"sqrt(x^3*y)*sqrt(z^2)", true},
        // A radicand that is a quotient of terms.
        {"sqrt(x^3/y)*sqrt(y)", false},
        {"sqrt(x^3/y)", true},
    };
    for (const Case& c : cases) {
        const MExpression key = simplifiedRadicalAnswer(MExpression(c.problem), true);
        const std::string shown = key.toPlainText().constData();
        EXPECT_EQ(shown.find('|') != std::string::npos, c.signs) << c.problem << " -> " << shown;
        EXPECT_FALSE(holdsSplitTerms(key)) << c.problem << " -> " << shown;
        EXPECT_TRUE(agreeAtPositiveValues(key, MExpression(c.problem))) << c.problem << " -> " << shown;
    }
}

TEST_F(SimplifyRadical, IndexesFollowTheRadicalType)
{
    use({0, 1, 6, 0, 0, 0, G::higherRootsOnly});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string body = text(q->body);
        EXPECT_EQ(body.find("root(2,"), std::string::npos) << body;
    }
    use({0, 1, 6, 0, 0, 0, G::squareRootsOnly});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_NE(text(q->body).find("root(2,"), std::string::npos) << text(q->body);
    }
}

TEST(SimplifyRadicalRecords, OlderSchemasLoadAsSquareRootsAndNewerOnesAreRefused)
{
    struct Case
    {
        qint32 schema;
        std::vector<qint32> stored;
        std::vector<qint32> expected;
    };
    const std::vector<Case> cases = {
        {0, {1, 2, 7, 1, 0, 1}, {1, 2, 7, 1, 0, 1, 0}},
        {1, {0, 4, 10, 0, 1, 0}, {0, 4, 10, 0, 1, 0, 0}},
        {2, {1, 3, 2, 1, 1, 1, 1}, {1, 3, 2, 1, 1, 1, 1}},
        {2, {0, 9, 5, 0, 0, 0, 7}, {0, 1, 5, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        expectStoredRecordLoads("MSimplifyRadicalGenerator", c.schema, c.stored, c.expected);
    }
    for (qint32 schema : {3, 12})
        EXPECT_TRUE(refusesAsFutureVersion("MSimplifyRadicalGenerator", schema)) << schema;
}

TEST_F(SimplifyRadical, SignatureHoldsTheBuildersIntsOnly)
{
    use({0, 2, 6, 1, 0, 0, 2});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, G::kindCode);
        for (int i = 2; i < 6; ++i)
            EXPECT_EQ(q->signatureParams[i], 0);
        EXPECT_EQ(q->workSpaceHeight, 680);
    }
}

} // namespace
