// Naming polynomials: defaults, presets and the dialog's lists, the stored
// record, the drawn degree and term count against the name and the shown
// polynomial, the order of the terms, and the wrong names.

#include <set>
#include <string>
#include <vector>

#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/Polynomials/MNamingPoly.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MNamingPolyGenerator, oracle::checkPolynomialName);

namespace {

using G = MNamingPolyGenerator;

class NamingPoly : public TopicFixture<G>
{
protected:
    NamingPoly() : TopicFixture<G>("MNamingPolyGenerator") {}
    // multipleChoice, maxDegree, maxTermsIndex, useQuartic, useQuintic, notStandardForm
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

const MExpression& shown(const MExpQuestion& q)
{
    return *q.body.itemAt(0)->expression();
}

std::string text(const MExpQuestion& q, int i)
{
    return q.choiceList(i).plainText().constData();
}

// The degrees of the shown terms in the order they stand.
std::vector<int> termDegrees(const MExpression& p, int terms)
{
    std::vector<int> degrees;
    if (terms > 1 && p.childCount() == terms) {
        for (int k = 0; k < terms; ++k)
            degrees.push_back(degree(*p.child(k)));
    } else {
        degrees.push_back(degree(p));
    }
    return degrees;
}

TEST_F(NamingPoly, DefaultsPresetsDialogListsAndStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 6, 3, 1, 1, 0}));
    EXPECT_EQ(set->directions, CString("Name each polynomial by degree and number of terms."));
    EXPECT_EQ(set->description, CString("Naming Polynomials"));
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Naming Polynomials"));
    auto* degrees = dialog->findChild<QComboBox*>("IDC_MAXDEGREE");
    auto* terms = dialog->findChild<QComboBox*>("IDC_MAXNUMTERMS");
    ASSERT_TRUE(degrees && terms);
    ASSERT_EQ(degrees->count(), 9);
    EXPECT_EQ(degrees->itemText(8), QString("8"));
    EXPECT_EQ(degrees->currentIndex(), 6);
    ASSERT_EQ(terms->count(), 6);
    EXPECT_EQ(terms->itemText(0), QString("1 term"));
    EXPECT_EQ(terms->itemText(5), QString("6 terms"));
    EXPECT_EQ(terms->currentIndex(), 3);

    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 2, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 5, 2, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 8, 5, 1, 1, 1}));

    use({1, 4, 2, 0, 1, 1});
    EXPECT_EQ(storedTrailingInts(*set, 7), (std::vector<qint32>{1, 1, 4, 2, 0, 1, 1}));
    auto loaded = loadSet("MNamingPolyGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dynamic_cast<G&>(*loaded).options, (std::vector<qint32>{1, 4, 2, 0, 1, 1}));
}

TEST_F(NamingPoly, NameSignatureAndShownPolynomialAgree)
{
    use({1, 8, 5, 0, 0, 0});
    std::set<int> degreesSeen;
    for (int seed = 1; seed <= 150; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 112);
        EXPECT_EQ(q->prompt, CString("Name by degree and number of terms: "));
        const int degree = q->signatureParams[0];
        const int terms = q->signatureParams[1];
        degreesSeen.insert(degree);
        ASSERT_LE(terms, std::min(degree, 5) + 1);
        EXPECT_EQ(::degree(shown(*q)), degree);
        EXPECT_EQ(termCount(shown(*q)), terms);
        const std::string name = text(*q, q->correctChoice());
        if (degree == 4) {
            EXPECT_EQ(name.rfind("fourth degree ", 0), 0u) << name;
        }
        std::set<std::string> names;
        for (int i = 0; i < 5; ++i) {
            names.insert(text(*q, i));
            EXPECT_EQ(text(*q, i).find("quartic"), std::string::npos);
            EXPECT_EQ(text(*q, i).find("quintic"), std::string::npos);
        }
        EXPECT_EQ(names.size(), 5u);
        // Standard form: the degrees fall from the first term to the last.
        const std::vector<int> order = termDegrees(shown(*q), terms);
        EXPECT_TRUE(std::is_sorted(order.rbegin(), order.rend())) << name;
    }
    EXPECT_EQ(degreesSeen.size(), 9u);
}

TEST_F(NamingPoly, EdgeCasesOfTheName)
{
    use({0, 0, 5, 1, 1, 0});
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        EXPECT_EQ(text(*q, q->correctChoice()), "constant monomial");
    }

    use({1, 1, 0, 1, 1, 0});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        const std::string name = text(*q, q->correctChoice());
        EXPECT_TRUE(name == "constant monomial" || name == "linear monomial") << name;
    }

    use({1, 8, 5, 1, 1, 1});
    bool unsorted = false;
    for (int seed = 1; seed <= 150 && !unsorted; ++seed) {
        auto q = make(seed);
        const std::vector<int> order = termDegrees(shown(*q), q->signatureParams[1]);
        unsorted = !std::is_sorted(order.rbegin(), order.rend());
    }
    EXPECT_TRUE(unsorted);
}

} // namespace
