// Cramer's rule: the option record, presets and dialog rules, and the systems
// and answers generated under the options that shape them.

#include <cmath>
#include <string>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/Matrices/MCramersRule.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/Matrices/MatrixTopicFixture.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MCramersRuleGenerator, oracle::checkCramer);

namespace {

using G = MCramersRuleGenerator;

class CramersRule : public MatrixTopicFixture<G>
{
protected:
    CramersRule() : MatrixTopicFixture<G>("MCramersRuleGenerator") {}
    void applyRules()
    {
        auto* dialog = set->classicDialog();
        dialog->updateData(false);
        dialog->optionsChanged();
    }
    template <class W> W* widget(const char* name) { return set->classicDialog()->findChild<W*>(name); }
};

TEST_F(CramersRule, DefaultsPresetsAndStoredForm)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(set->directions, CString("Use Cramer's Rule to solve each system."));
    EXPECT_EQ(set->description, CString("Cramer's Rule"));
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 0, 0, 0, 0, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 1, 1, 0, 0, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 2, 1, 0, 1, 0, 0}));
    const int bounds[] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20};
    const int constants[] = {15, 20, 25, 30, 35, 40, 50, 60, 70, 100};
    for (int position = 0; position < 10; ++position) {
        EXPECT_EQ(G::largestEntry(position), bounds[position]);
        EXPECT_EQ(G::constantBound(bounds[position]), constants[position]);
    }
    EXPECT_EQ(G::largestEntry(-1), 13);
    use({1, 9, 0, 1, 1, 1, 0, 1});
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{1, 1, 9, 0, 1, 1, 1, 0, 1}));
    EXPECT_FALSE(loadSet("MCramersRuleGenerator", withTopicPart(*set, 8, {2, 1, 9, 0, 1, 1, 1, 0, 1})));
}

TEST_F(CramersRule, DialogRules)
{
    use({0, 3, 0, 0, 0, 0, 0, 1});
    applyRules();
    auto* dialog = set->classicDialog();
    EXPECT_EQ(widget<QLabel>("rangeLabel")->text(), QString("6"));
    EXPECT_EQ(dialog->value(G::optOnlyXYZ), 1);
    EXPECT_TRUE(widget<QCheckBox>("IDC_ONLYXYZ")->isChecked());
    EXPECT_FALSE(widget<QCheckBox>("IDC_ONLYXYZ")->isEnabled());
    EXPECT_EQ(dialog->value(G::optAmount), 2);
    EXPECT_FALSE(widget<QGroupBox>("IDC_ZEROONESTATIC")->isEnabled());
    use({0, 3, 0, 1, 0, 0, 0, 0});
    applyRules();
    EXPECT_EQ(dialog->value(G::optAmount), 0);
    EXPECT_TRUE(widget<QGroupBox>("IDC_ZEROONESTATIC")->isEnabled());
    EXPECT_TRUE(widget<QCheckBox>("IDC_ONLYXYZ")->isEnabled());
}

// Every key passes the oracle; the options bound and shape the systems.
TEST_F(CramersRule, SystemsAndAnswersFollowTheOptions)
{
    struct Case
    {
        std::vector<qint32> options;
    };
    for (const Case& c : {Case{{1, 9, 2, 0, 1, 0, 1, 0}}, Case{{1, 9, 0, 1, 0, 1, 0, 0}},
                          Case{{1, 2, 1, 1, 1, 0, 1, 1}}, Case{{1, 5, 2, 0, 0, 1, 0, 1}}}) {
        use(c.options);
        const int m = G::largestEntry(c.options[G::optNumberSize]);
        const int n = c.options[G::optComplexity] == 1 ? 3 : 2;
        const bool xOnly = c.options[G::optXOnly] == 1;
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(oracle::checkCramer(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
            const MVerticalList& lines = *q->body.itemAt(0)->payload<MVerticalList>();
            ASSERT_EQ(lines.lineCount(), n);
            for (int k = 0; k < n; ++k) {
                const MEquation& e = *lines.lineAt(k)->itemAt(0)->payload<MEquation>();
                double constant = 0;
                ASSERT_TRUE(oracle::valueWith(e.right(), {}, constant));
                EXPECT_LE(std::fabs(constant), G::constantBound(m));
                if (xOnly) {
                    EXPECT_NE(std::string(e.variableLetters().constData()), "x");
                    for (char letter : std::string(e.variableLetters().constData()))
                        EXPECT_NE(std::string("xyz").find(letter), std::string::npos);
                }
            }
            const MMathObject& key = *q->choiceList(q->correctChoice()).itemAt(0);
            if (key.kind() == MMathObject::kindText) {
                EXPECT_EQ(q->signatureParams[3], -999999);
            } else if (xOnly) {
                EXPECT_EQ(key.kind(), MMathObject::kindEquation);
            }
            if (c.options[G::optIntegers] == 1 && !set->singular) {
                for (int j = 0; j < n; ++j) {
                    EXPECT_TRUE(isIntegerConstant(set->solution[j]));
                }
            }
            EXPECT_EQ(q->prompt, CString(xOnly ? "Use Cramer's Rule to find x: " : ""));
        }
        EXPECT_EQ(set->description, CString(n == 3 ? "Cramer's Rule for Systems with Three Equations"
                                                   : "Cramer's Rule for Systems with Two Equations"));
    }
}

// Every shown equation has a variable (never 0 = 0 or 0 = c), and every
// variable of the system shows in some equation, with the zeros of two
// equations and the many zeros of three.
TEST_F(CramersRule, EveryEquationAndEveryVariableShows)
{
    for (const std::vector<qint32>& options : {std::vector<qint32>{0, 3, 1, 0, 0, 0, 1, 0},
                                               {0, 0, 2, 0, 0, 1, 1, 0},
                                               {1, 0, 0, 1, 0, 1, 0, 0},
                                               {0, 9, 0, 1, 1, 0, 1, 1}}) {
        use(options);
        const int n = options[G::optComplexity] == 1 ? 3 : 2;
        for (int seed = 1; seed <= 600; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const MVerticalList& lines = *q->body.itemAt(0)->payload<MVerticalList>();
            std::string shown;
            for (int k = 0; k < lines.lineCount(); ++k) {
                const std::string letters =
                    lines.lineAt(k)->itemAt(0)->payload<MEquation>()->variableLetters().constData();
                EXPECT_FALSE(letters.empty()) << "seed " << seed << ": " << q->body.plainText().constData();
                shown += letters;
            }
            for (int j = 0; j < n; ++j)
                EXPECT_NE(shown.find(set->letters[j].toPlainText().constData()), std::string::npos)
                    << "seed " << seed << ": " << q->body.plainText().constData();
        }
    }
}

TEST_F(CramersRule, AStopGivesUp)
{
    expectStopGivesUp();
}

} // namespace
