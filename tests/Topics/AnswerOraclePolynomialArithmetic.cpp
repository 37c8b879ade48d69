// The answer oracle's checks of the polynomial arithmetic topics. A name by
// degree and number of terms is read back word by word with tables of its
// own and compared with the degree and term count the engine finds for the
// shown polynomial; a product multiplied out is compared with the shown
// product by value at random points and must list its terms by falling degree.

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

const MExpression* polynomialOfBody(const MExpQuestion& q)
{
    for (int k = 0; k < q.body.count(); ++k) {
        const MMathObject* item = q.body.itemAt(k);
        if (item->kind() == MMathObject::kindExpression)
            return item->expression();
    }
    return nullptr;
}

// The degree a name starts with, and where the name by terms begins; -1 for
// a name this table does not know.
int degreeOfName(const std::string& name, size_t& rest)
{
    static const std::map<std::string, int> kWords = {
        {"constant", 0},     {"linear", 1},         {"quadratic", 2},     {"cubic", 3},
        {"quartic", 4},      {"quintic", 5},        {"fourth degree", 4}, {"fifth degree", 5},
        {"sixth degree", 6}, {"seventh degree", 7}, {"eighth degree", 8},
    };
    for (const auto& [word, degree] : kWords) {
        if (name.rfind(word + " ", 0) == 0) {
            rest = word.size() + 1;
            return degree;
        }
    }
    return -1;
}

int termsOfName(const std::string& name)
{
    if (name == "monomial")
        return 1;
    if (name == "binomial")
        return 2;
    if (name == "trinomial")
        return 3;
    const std::string head = "polynomial with ";
    const std::string tail = " terms";
    if (name.rfind(head, 0) != 0 || name.size() <= head.size() + tail.size() ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return -1;
    const double n = numberOf(name.substr(head.size(), name.size() - head.size() - tail.size()));
    return n == n ? static_cast<int>(n) : -1;
}

// The terms of a sum stand by falling degree (a single term always does).
bool inStandardForm(const MExpression& p)
{
    const int terms = termCount(p);
    if (terms <= 1 || p.childCount() != terms)
        return true;
    for (int n = 1; n < terms; ++n) {
        if (degree(*p.child(n)) > degree(*p.child(n - 1)))
            return false;
    }
    return true;
}

} // namespace

Verdict checkPolynomialProduct(const MExpQuestion& q, int i)
{
    const MExpression* product = polynomialOfBody(q);
    const MMathList& choice = q.choiceList(i);
    if (!product || choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& expanded = *choice.itemAt(0)->expression();
    std::mt19937 random(131u + static_cast<unsigned int>(i));
    std::uniform_real_distribution<double> draw(-2.5, 2.5);
    for (int round = 0; round < 4; ++round) {
        std::map<char, double> values;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            values[letter] = draw(random);
        double expected = 0;
        double got = 0;
        if (!valueWith(*product, values, expected) || !valueWith(expanded, values, got))
            return Verdict::unknown;
        if (std::fabs(expected - got) > 1e-6 * (1.0 + std::fabs(expected)))
            return Verdict::fails;
    }
    return inStandardForm(expanded) ? Verdict::answers : Verdict::fails;
}

Verdict checkPolynomialName(const MExpQuestion& q, int i)
{
    const MExpression* p = polynomialOfBody(q);
    const std::string name = oneLine(q.choiceList(i));
    size_t rest = 0;
    const int degree = degreeOfName(name, rest);
    if (!p || degree < 0)
        return Verdict::unknown;
    const int terms = termsOfName(name.substr(rest));
    if (terms < 0)
        return Verdict::unknown;
    const int shownTerms = termCount(*p);
    return degree == ::degree(*p) && terms == shownTerms ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
