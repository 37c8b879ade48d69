// The answer oracle's checks of the polynomial arithmetic topics. A name by
// degree and number of terms is read back word by word with tables of its
// own and compared with the degree and term count the engine finds for the
// shown polynomial.

#include <map>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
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

} // namespace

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
    const int shownTerms = p->termCount();
    return degree == p->degree() && terms == shownTerms ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
