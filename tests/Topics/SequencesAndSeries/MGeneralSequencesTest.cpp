// General sequences: the option table and presets, the dialog rules between
// the given form and the question kind (in the dialog, in generation and for
// stored values out of range), the three classification choices under the
// preference, the answers' shapes, the geometric size bound, the signature
// and the working space.

#include <algorithm>
#include <cmath>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/SequencesAndSeries/MGeneralSequences.h"
#include "Topics/SequencesAndSeries/SequenceTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSeries.h"

PLETHIC_ANSWER_ORACLE(MGeneralSequencesGenerator, oracle::checkGeneralSequence);

namespace {

using G = MGeneralSequencesGenerator;

std::vector<double> listedValues(const MMathList& list)
{
    std::vector<double> values;
    for (int k = 0; k < list.count(); ++k) {
        if (list.itemAt(k)->kind() == MMathObject::kindExpression)
            values.push_back(sequenceValue(*list.itemAt(k)->expression()));
    }
    return values;
}

class GeneralSequences : public TopicFixture<G>
{
protected:
    GeneralSequences() : TopicFixture<G>("MGeneralSequencesGenerator") {}
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    QAbstractButton* button(const char* name)
    {
        return set->classicDialog()->findChild<QAbstractButton*>(name);
    }
};

TEST_F(GeneralSequences, TablePresetsAndStoredOrder)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 2}));
    EXPECT_TRUE(set->description.isEmpty());
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("General Sequences"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setValue(G::optRecursiveForm, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 2}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 5}));
    use({1, 2, 1, 3});
    EXPECT_EQ(storedTrailingInts(*set, 5), (std::vector<qint32>{1, 1, 2, 1, 3}));
}

// A stored kind outside 0-5 or a given form outside 0-2 would index the text
// tables: loading gives the field its default.
TEST_F(GeneralSequences, StoredKindAndGivenOutOfRangeBecomeDefaults)
{
    struct Case
    {
        int option;
        qint32 bad;
    };
    for (const Case c : {Case{G::optQuestionKind, 6}, Case{G::optQuestionKind, -1}, Case{G::optGiven, 3},
                         Case{G::optGiven, -2}}) {
        std::vector<qint32> values{1, 0, 1, 3};
        values[static_cast<size_t>(c.option)] = c.bad;
        use(values);
        std::unique_ptr<MGenerator> loaded = loadSet("MGeneralSequencesGenerator", storeSet(*set));
        ASSERT_TRUE(loaded);
        std::vector<qint32> expected{1, 0, 1, 3};
        expected[static_cast<size_t>(c.option)] = c.option == G::optGiven ? 0 : 2;
        EXPECT_EQ(dynamic_cast<MClassicFrame&>(*loaded).options, expected) << c.option << " " << c.bad;
    }
}

TEST_F(GeneralSequences, DialogMovesTheKindOffDisabledOnes)
{
    auto* dialog = set->classicDialog();
    dialog->updateData(false);
    for (const char* kindButton : {"IDC_NEXT3", "IDC_EXPLICIT", "IDC_RECURSIVE"}) {
        button("IDC_FIRST")->click();
        button(kindButton)->click();
        button("IDC_GIVENEXPLICIT")->click();
        EXPECT_EQ(dialog->value(G::optQuestionKind), G::kindTenthTerm) << kindButton;
        EXPECT_TRUE(button("IDC_TERM10")->isChecked());
        for (const char* off : {"IDC_NEXT3", "IDC_EXPLICIT", "IDC_RECURSIVE"})
            EXPECT_FALSE(button(off)->isEnabled()) << off;
        EXPECT_TRUE(button("IDC_FIRSTFOUR")->isEnabled());
        EXPECT_TRUE(button("IDC_FORMULAN")->isEnabled());
    }
    button("IDC_GIVENRECURSIVE")->click();
    button("IDC_FIRSTFOUR")->click();
    button("IDC_FIRST")->click();
    EXPECT_EQ(dialog->value(G::optQuestionKind), G::kindNextThree);
    EXPECT_TRUE(button("IDC_NEXT3")->isChecked());
    EXPECT_FALSE(button("IDC_FIRSTFOUR")->isEnabled());
    EXPECT_TRUE(button("IDC_EXPLICIT")->isEnabled());

    // A working copy the dialog cannot give is read with the same rules.
    dialog->values = {0, 1, 0, G::kindExplicit};
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->signatureParams[5], G::kindTenthTerm);
}

TEST_F(GeneralSequences, ClassificationHasThreeChoicesWithinThePreference)
{
    int& preference = appContext().preferences.numChoices;
    const int kept = preference;
    for (int shown : {2, 3, 5}) {
        preference = shown;
        for (int given : {0, 1, 2}) {
            use({1, given, 0, G::kindClassify});
            for (int seed = 1; seed <= 12; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                EXPECT_EQ(q->numChoices, 3);
                EXPECT_EQ(q->numChoicesShown, std::min(shown, 3));
                QStringList all;
                for (int i = 0; i < 3; ++i)
                    all << q->choiceList(i).plainText().toQString();
                all.sort();
                EXPECT_EQ(all, (QStringList{"Arithmetic", "Geometric", "Neither"}));
            }
        }
    }
    preference = kept;
}

TEST_F(GeneralSequences, AnswersHaveTheirShapes)
{
    for (int seed = 1; seed <= 30; ++seed) {
        use({0, 1, 0, G::kindTenthTerm});
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MMathList& key = q->choiceList(q->correctChoice());
        ASSERT_EQ(key.count(), 1);
        ASSERT_EQ(key.itemAt(0)->kind(), MMathObject::kindEquation);
        EXPECT_EQ(subscriptIndex(key.itemAt(0)->payload<MEquation>()->left()), 10);

        for (int form : {0, 1}) {
            use({0, 0, form, G::kindRecursive});
            q = make(seed);
            ASSERT_TRUE(q);
            const MVerticalList* lines = onlyLines(q->choiceList(q->correctChoice()));
            ASSERT_TRUE(lines);
            ASSERT_EQ(lines->lineCount(), 2);
            const std::string rule = lines->lineAt(0)->plainText().constData();
            const std::string start = lines->lineAt(1)->plainText().constData();
            EXPECT_EQ(start.rfind("[ a1 = ", 0), 0u) << start;
            // The rule for the (n+1) term reads a_(n+1) = f(a_n).
            EXPECT_EQ(rule.rfind(form ? "[ a_[ n + 1 ] = " : "[ a_n = ", 0), 0u) << rule;
            EXPECT_NE(rule.find(form ? "a_n" : "a_[ n - 1 ]", 8), std::string::npos) << rule;
        }
    }
}

// The size of term d (the largest number of the first term times that of
// the ratio to the power d - 1) stays at most 800000, d by the kind.
TEST_F(GeneralSequences, GeometricTermsStayWithinTheBoundWhenTermsAreGiven)
{
    struct Case
    {
        int asked;
        int needed;
    };
    for (const Case c : {Case{G::kindNextThree, 8}, Case{G::kindTenthTerm, 10}, Case{G::kindClassify, 5}}) {
        use({0, 0, 0, c.asked});
        int geometric = 0;
        for (int seed = 1; seed <= 80; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            if (set->sequenceType != G::geometricType)
                continue;
            ++geometric;
            // Term d itself is never above the bound.
            const std::vector<double> shown = listedValues(q->body);
            ASSERT_EQ(shown.size(), 5u);
            EXPECT_LE(std::fabs(shown[0] * std::pow(shown[1] / shown[0], c.needed - 1)), 800000.0) << seed;
            if (c.asked != G::kindClassify)
                continue;
            // Without wrong choices the record is the question's own.
            double a = 0;
            double r = 0;
            largestNumber(set->geometric.firstTerm, &a);
            largestNumber(set->geometric.ratio, &r);
            EXPECT_LE(a * std::pow(r, c.needed - 1), 800000.0) << seed;
        }
        EXPECT_GT(geometric, 5);
    }
}

TEST_F(GeneralSequences, SignatureTextsAndSpacing)
{
    for (int mc : {0, 1}) {
        set->m_nSpaceTrailing = 480;
        use({mc, 2, 0, G::kindTenthTerm});
        auto q = make(11);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 358);
        EXPECT_EQ(q->signatureParams[5], G::kindTenthTerm);
        EXPECT_EQ(q->workSpaceHeight, mc ? 400 : 480);
        EXPECT_EQ(set->m_nSpaceTrailing, mc ? 400 : 480);
        EXPECT_EQ(q->prompt, CString("Find the 10th term in the sequence: "));
        EXPECT_EQ(set->directions, CString("Find the tenth term in each sequence."));
        EXPECT_EQ(set->description, CString("Find the 10th Term Given the Recursive Formula"));
    }
    use({0, 0, 0, G::kindClassify});
    ASSERT_TRUE(make(2));
    EXPECT_EQ(set->description,
              CString("Recognizing Arithmetic and Geometric Sequences from First Five Terms"));
}

// The shape 10^n - 3 has a 10th term beyond the 32-bit range, which showed
// as "a10 = # Illegal expression-Error 86 #" in the key and every choice.
// Choosing the explicit formula in the dialog moves the kind to the 10th
// term; no question then or with the terms given holds an invalid term.
TEST_F(GeneralSequences, TenthTermsAreAlwaysValidNumbers)
{
    set->setQuestionType(MGenerator::multipleChoiceType);
    set->classicDialog()->updateData(false);
    ASSERT_EQ(set->classicDialog()->value(G::optQuestionKind), G::kindNextThree);
    button("IDC_GIVENEXPLICIT")->click();
    set->dialogToOptions();
    ASSERT_EQ(set->options[G::optQuestionKind], G::kindTenthTerm);
    auto expectValid = [](const MExpQuestion& q, int seed) {
        EXPECT_FALSE(q.body.hasInvalidExpression()) << seed;
        for (int i = 0; i < q.numChoices; ++i)
            EXPECT_FALSE(q.choiceList(i).hasInvalidExpression())
                << "seed " << seed << ": " << q.choiceList(i).plainText().constData();
    };
    auto first = make(30044);
    ASSERT_TRUE(first);
    expectValid(*first, 30044);
    for (const int given : {1, 0}) {
        for (const int kind : {G::kindTenthTerm, G::kindNextThree, G::kindFirstFour}) {
            use({1, given, 0, kind});
            for (int seed = 1; seed <= 300; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q) << seed;
                expectValid(*q, seed);
            }
        }
    }
}

} // namespace
