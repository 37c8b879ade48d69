// The answer oracle's matrices: the entries shown are read back as doubles and
// the question is worked again by elimination, apart from the cofactor
// expansion and the exact row reduction the topics use.

#include "Topics/AnswerOracleMatrices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"

namespace oracle {

namespace {

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1.0 + std::fabs(a) + std::fabs(b));
}

// A linear system read from its equations: coefficients by letter in
// alphabetical order and the constants.
struct LinearSystem
{
    std::string letters;
    RealMatrix coefficients;
    std::vector<double> constants;
};

bool readSystem(const MMathList& body, LinearSystem& out)
{
    if (body.count() < 1 || body.itemAt(0)->kind() != MMathObject::kindVerticalList)
        return false;
    const MVerticalList& lines = *body.itemAt(0)->payload<MVerticalList>();
    std::vector<MExpression> sides;
    std::string letters;
    for (int k = 0; k < lines.lineCount(); ++k) {
        const MMathList& line = *lines.lineAt(k);
        if (line.count() != 1 || line.itemAt(0)->kind() != MMathObject::kindEquation)
            return false;
        const MEquation& e = *line.itemAt(0)->payload<MEquation>();
        for (char c : std::string(e.variableLetters().constData()))
            if (letters.find(c) == std::string::npos)
                letters += c;
        sides.push_back(e.left() - e.right());
    }
    std::sort(letters.begin(), letters.end());
    // A letter whose coefficients are all 0 does not show: its column is
    // zeros, and such a system is singular whichever letter it was.
    while (letters.size() < sides.size())
        letters += '?';
    if (letters.size() != sides.size())
        return false;
    out.letters = letters;
    for (const MExpression& f : sides) {
        std::map<char, double> at;
        for (char c : letters)
            at[c] = 0;
        double base = 0;
        if (!valueWith(f, at, base))
            return false;
        std::vector<double> row;
        for (char c : letters) {
            at[c] = 1;
            double v = 0;
            if (!valueWith(f, at, v))
                return false;
            row.push_back(v - base);
            at[c] = 0;
        }
        out.coefficients.push_back(row);
        out.constants.push_back(-base);
    }
    return true;
}

// The solution by Cramer's rule in doubles; false when the determinant is 0.
// The size of a determinant of these rows at most (Hadamard's bound), which
// scales the rounding left in one computed by elimination.
double determinantScale(const RealMatrix& a)
{
    double scale = 1.0;
    for (const std::vector<double>& row : a) {
        double sum = 0.0;
        for (double v : row)
            sum += v * v;
        scale *= std::max(1.0, std::sqrt(sum));
    }
    return scale;
}

bool cramerSolution(const LinearSystem& s, std::vector<double>& out)
{
    const double d = eliminationDeterminant(s.coefficients);
    if (std::fabs(d) < 1e-12 * determinantScale(s.coefficients))
        return false;
    out.clear();
    for (size_t j = 0; j < s.letters.size(); ++j) {
        RealMatrix replaced = s.coefficients;
        for (size_t r = 0; r < replaced.size(); ++r)
            replaced[r][j] = s.constants[r];
        out.push_back(eliminationDeterminant(replaced) / d);
    }
    return true;
}

bool valuesOf(const MMathObject& item, std::vector<double>& out)
{
    out.clear();
    if (item.kind() == MMathObject::kindOrderedPair) {
        const MOrderedPair& p = *item.payload<MOrderedPair>();
        double x = 0;
        double y = 0;
        if (!valueWith(p.x(), {}, x) || !valueWith(p.y(), {}, y))
            return false;
        out = {x, y};
        return true;
    }
    const MOrderedNTuple& t = *item.payload<MOrderedNTuple>();
    for (int k = 0; k < t.count(); ++k) {
        double v = 0;
        if (!valueWith(*t.elementAt(k), {}, v))
            return false;
        out.push_back(v);
    }
    return true;
}

// A value of a matrix expression: a number or a matrix.
struct Value
{
    bool isMatrix = false;
    double number = 0;
    RealMatrix matrix;
};

// Evaluation of a tree: the values of the letters, the letter that stands
// for a matrix (0 for none) and that matrix; mismatch is set when two
// matrices do not fit the operation.
struct TreeContext
{
    std::map<char, double> values;
    char letter = 0;
    RealMatrix x;
    bool mismatch = false;
};

bool addInto(Value& sum, const Value& v, bool& mismatch)
{
    if (sum.isMatrix != v.isMatrix)
        return false;
    if (!sum.isMatrix) {
        sum.number += v.number;
        return true;
    }
    if (sum.matrix.size() != v.matrix.size() || sum.matrix[0].size() != v.matrix[0].size()) {
        mismatch = true;
        return false;
    }
    for (size_t r = 0; r < sum.matrix.size(); ++r)
        for (size_t c = 0; c < sum.matrix[r].size(); ++c)
            sum.matrix[r][c] += v.matrix[r][c];
    return true;
}

bool multiplyInto(Value& product, const Value& v, bool& mismatch)
{
    if (!product.isMatrix && !v.isMatrix) {
        product.number *= v.number;
        return true;
    }
    if (!product.isMatrix || !v.isMatrix) {
        const double k = product.isMatrix ? v.number : product.number;
        product.matrix = product.isMatrix ? product.matrix : v.matrix;
        product.isMatrix = true;
        for (auto& row : product.matrix)
            for (double& x : row)
                x *= k;
        return true;
    }
    if (product.matrix[0].size() != v.matrix.size()) {
        mismatch = true;
        return false;
    }
    product.matrix = realProduct(product.matrix, v.matrix);
    return true;
}

// The tree's value with the letter standing for the matrix x.
bool evaluateMatrixTree(const MExpression& e, TreeContext& context, Value& out)
{
    MMatrix m;
    if (getMatrix(e, &m)) {
        out.isMatrix = true;
        return realEntries(m, out.matrix, context.values);
    }
    if (e.isKind(MExpression::kindSum) || e.isKind(MExpression::kindProduct)) {
        const bool sum = e.isKind(MExpression::kindSum);
        for (int k = 0; k < e.childCount(); ++k) {
            Value v;
            if (!evaluateMatrixTree(*e.child(k), context, v))
                return false;
            if (k == 0)
                out = v;
            else if (!(sum ? addInto(out, v, context.mismatch) : multiplyInto(out, v, context.mismatch)))
                return false;
        }
        return e.childCount() > 0;
    }
    out.isMatrix = false;
    if (valueWith(e, context.values, out.number))
        return true;
    // A term of the letter: its coefficient times the matrix.
    if (!context.letter || !valueWith(e, {{context.letter, 1.0}}, out.number))
        return false;
    Value matrix;
    matrix.isMatrix = true;
    matrix.matrix = context.x;
    return multiplyInto(out, matrix, context.mismatch);
}

// The square matrix that multiplies the letter from the left, if any.
const MExpression* coefficientMatrix(const MExpression& e)
{
    if (e.isKind(MExpression::kindProduct) && e.childCount() >= 2 &&
        e.child(0)->isKind(MExpression::kindMatrix)) {
        double v = 0;
        if (!valueWith(*e.child(1), {}, v))
            return e.child(0);
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (const MExpression* found = coefficientMatrix(*e.child(k)))
            return found;
    }
    return nullptr;
}

} // namespace

bool realEntries(const MMatrix& matrix, RealMatrix& out, const std::map<char, double>& values)
{
    if (!matrix.isValid())
        return false;
    out.assign(matrix.rowCount(), std::vector<double>(matrix.columnCount(), 0.0));
    for (int r = 0; r < matrix.rowCount(); ++r) {
        for (int c = 0; c < matrix.columnCount(); ++c) {
            if (!valueWith(*matrix.cell(r, c), values, out[r][c]))
                return false;
        }
    }
    return true;
}

double eliminationDeterminant(RealMatrix a)
{
    const int n = static_cast<int>(a.size());
    double d = 1.0;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        }
        if (a[pivot][col] == 0.0)
            return 0.0;
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            d = -d;
        }
        d *= a[col][col];
        for (int r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            for (int c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    return d;
}

int realRank(RealMatrix a)
{
    int rank = 0;
    const int columns = a.empty() ? 0 : static_cast<int>(a[0].size());
    for (int col = 0; col < columns && rank < static_cast<int>(a.size()); ++col) {
        int pivot = rank;
        for (int r = rank + 1; r < static_cast<int>(a.size()); ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        }
        if (std::fabs(a[pivot][col]) < 1e-9)
            continue;
        std::swap(a[pivot], a[rank]);
        for (int r = rank + 1; r < static_cast<int>(a.size()); ++r) {
            const double f = a[r][col] / a[rank][col];
            for (int c = col; c < columns; ++c)
                a[r][c] -= f * a[rank][c];
        }
        ++rank;
    }
    return rank;
}

Verdict checkCramer(const MExpQuestion& q, int i)
{
    LinearSystem system;
    const MMathList& choice = q.choiceList(i);
    if (!readSystem(q.body, system) || choice.count() != 1)
        return Verdict::unknown;
    const MMathObject& item = *choice.itemAt(0);
    std::vector<double> solution;
    const bool unique = cramerSolution(system, solution);
    if (item.kind() == MMathObject::kindText) {
        const std::string text(item.text()->constData());
        RealMatrix augmented = system.coefficients;
        for (size_t r = 0; r < augmented.size(); ++r)
            augmented[r].push_back(system.constants[r]);
        const bool consistent = realRank(augmented) == realRank(system.coefficients);
        if (text == "No unique solution")
            return unique ? Verdict::fails : Verdict::answers;
        if (text == "No solution." || text == "No solution")
            return !unique && !consistent ? Verdict::answers : Verdict::fails;
        if (text == "Infinitely many solutions")
            return !unique && consistent ? Verdict::answers : Verdict::fails;
        return Verdict::unknown;
    }
    if (!unique)
        return item.kind() == MMathObject::kindEquation || item.kind() == MMathObject::kindOrderedPair ||
                       item.kind() == MMathObject::kindOrderedTuple
                   ? Verdict::fails
                   : Verdict::unknown;
    if (item.kind() == MMathObject::kindEquation) {
        const MEquation& e = *item.payload<MEquation>();
        double x = 0;
        if (e.variableLetters().getLength() != 1 || e.variableLetters().getAt(0) != system.letters[0] ||
            !valueWith(e.right(), {}, x))
            return Verdict::unknown;
        return near(x, solution[0]) ? Verdict::answers : Verdict::fails;
    }
    std::vector<double> values;
    if ((item.kind() != MMathObject::kindOrderedPair && item.kind() != MMathObject::kindOrderedTuple) ||
        !valuesOf(item, values) || values.size() != system.letters.size())
        return Verdict::unknown;
    for (size_t r = 0; r < system.coefficients.size(); ++r) {
        double left = 0;
        for (size_t j = 0; j < values.size(); ++j)
            left += system.coefficients[r][j] * values[j];
        if (!near(left, system.constants[r]))
            return Verdict::fails;
    }
    return Verdict::answers;
}

bool realMatrixOf(const MExpression& e, RealMatrix& out, const std::map<char, double>& values)
{
    MMatrix matrix;
    if (getMatrix(e, &matrix))
        return realEntries(matrix, out, values);
    if (!e.isKind(MExpression::kindProduct) || e.childCount() != 2)
        return false;
    double scalar = 0;
    if (!valueWith(*e.child(0), values, scalar) || !realMatrixOf(*e.child(1), out, values))
        return false;
    for (auto& row : out)
        for (double& v : row)
            v *= scalar;
    return true;
}

RealMatrix realProduct(const RealMatrix& a, const RealMatrix& b)
{
    RealMatrix p(a.size(), std::vector<double>(b.empty() ? 0 : b[0].size(), 0.0));
    for (size_t r = 0; r < a.size(); ++r)
        for (size_t c = 0; c < p[r].size(); ++c)
            for (size_t k = 0; k < b.size() && k < a[r].size(); ++k)
                p[r][c] += a[r][k] * b[k][c];
    return p;
}

Verdict checkInverse(const MExpQuestion& q, int i)
{
    const MExpression* body = firstExpression(q.body);
    const MMathList& choice = q.choiceList(i);
    MMatrix matrix;
    RealMatrix a;
    if (!body || !getMatrix(*body, &matrix) || !realEntries(matrix, a) || choice.count() != 1)
        return Verdict::unknown;
    const bool singular = std::fabs(eliminationDeterminant(a)) < 1e-9;
    const MMathObject& item = *choice.itemAt(0);
    if (item.kind() == MMathObject::kindText) {
        const std::string text(item.text()->constData());
        if (text == "Yes")
            return singular ? Verdict::fails : Verdict::answers;
        if (text == "No" || text == "No inverse exists")
            return singular ? Verdict::answers : Verdict::fails;
        return Verdict::unknown;
    }
    RealMatrix b;
    if (item.kind() != MMathObject::kindExpression || !realMatrixOf(*item.payload<MExpression>(), b))
        return Verdict::unknown;
    if (singular || b.size() != a.size())
        return Verdict::fails;
    const RealMatrix p = realProduct(b, a);
    for (size_t r = 0; r < p.size(); ++r)
        for (size_t c = 0; c < p[r].size(); ++c)
            if (!near(p[r][c], r == c ? 1.0 : 0.0))
                return Verdict::fails;
    return Verdict::answers;
}

Verdict checkMatrixEquation(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    if (q.body.count() != 1 || q.body.itemAt(0)->kind() != MMathObject::kindEquation || choice.count() != 1)
        return Verdict::unknown;
    const MEquation& e = *q.body.itemAt(0)->payload<MEquation>();
    const std::string letters(e.variableLetters().constData());
    if (letters.size() != 1)
        return Verdict::unknown;
    const char letter = letters[0];
    const MExpression* a = coefficientMatrix(e.left());
    if (!a)
        a = coefficientMatrix(e.right());
    bool singular = false;
    if (a) {
        MMatrix m;
        RealMatrix entries;
        if (!getMatrix(*a, &m) || !realEntries(m, entries) || entries.size() != entries[0].size())
            return Verdict::unknown;
        singular = std::fabs(eliminationDeterminant(entries)) < 1e-9;
    }
    const MMathObject& item = *choice.itemAt(0);
    if (item.kind() == MMathObject::kindText)
        return std::string(item.text()->constData()) == "No unique solution"
                   ? (singular ? Verdict::answers : Verdict::fails)
                   : Verdict::unknown;
    RealMatrix x;
    if (item.kind() != MMathObject::kindExpression || !realMatrixOf(*item.payload<MExpression>(), x))
        return Verdict::unknown;
    Value l;
    Value r;
    TreeContext context{{}, letter, x};
    if (singular || !evaluateMatrixTree(e.left(), context, l) || !evaluateMatrixTree(e.right(), context, r) ||
        !l.isMatrix || !r.isMatrix || l.matrix.size() != r.matrix.size() ||
        l.matrix[0].size() != r.matrix[0].size())
        return Verdict::fails;
    for (size_t row = 0; row < l.matrix.size(); ++row)
        for (size_t c = 0; c < l.matrix[row].size(); ++c)
            if (!near(l.matrix[row][c], r.matrix[row][c]))
                return Verdict::fails;
    return Verdict::answers;
}

Verdict checkMatrixOperation(const MExpQuestion& q, int i)
{
    const MExpression* body = firstExpression(q.body);
    const MMathList& choice = q.choiceList(i);
    if (!body || choice.count() != 1)
        return Verdict::unknown;
    TreeContext context;
    const std::string letters = "abcdefghjkmnpqrstuvwxyz";
    for (size_t k = 0; k < letters.size(); ++k)
        context.values[letters[k]] = 0.37 + 0.61 * static_cast<double>(k) - (k % 3 == 0 ? 7.1 : 0.0);
    Value expected;
    const bool defined = evaluateMatrixTree(*body, context, expected);
    if (!defined && !context.mismatch)
        return Verdict::unknown;
    const MMathObject& item = *choice.itemAt(0);
    if (item.kind() == MMathObject::kindText)
        return std::string(item.text()->constData()) == "Undefined"
                   ? (defined ? Verdict::fails : Verdict::answers)
                   : Verdict::unknown;
    RealMatrix got;
    if (item.kind() != MMathObject::kindExpression ||
        !realMatrixOf(*item.payload<MExpression>(), got, context.values))
        return Verdict::unknown;
    if (!defined || !expected.isMatrix || got.size() != expected.matrix.size() ||
        got[0].size() != expected.matrix[0].size())
        return Verdict::fails;
    for (size_t r = 0; r < got.size(); ++r)
        for (size_t c = 0; c < got[r].size(); ++c)
            if (!near(got[r][c], expected.matrix[r][c]))
                return Verdict::fails;
    return Verdict::answers;
}

Verdict checkDeterminant(const MExpQuestion& q, int i)
{
    const MExpression* body = firstExpression(q.body);
    const MExpression* choice = firstExpression(q.choiceList(i));
    MMatrix matrix;
    RealMatrix a;
    double got = 0;
    if (!body || !choice || !getMatrix(*body, &matrix) || !realEntries(matrix, a) ||
        a.size() != a[0].size() || !valueWith(*choice, {}, got))
        return Verdict::unknown;
    return near(eliminationDeterminant(a), got) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
