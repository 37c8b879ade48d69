// The answer oracle's matrices: the entries shown are read back as doubles and
// the question is worked again by elimination, apart from the cofactor
// expansion and the exact row reduction the topics use.

#include "Topics/AnswerOracleMatrices.h"

#include <cmath>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MMatrix.h"

namespace oracle {

namespace {

const MExpression* firstExpression(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i)->kind() == MMathObject::kindExpression)
            return list.itemAt(i)->payload<MExpression>();
    }
    return nullptr;
}

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-7 * (1.0 + std::fabs(a) + std::fabs(b));
}

} // namespace

bool realEntries(const MMatrix& matrix, RealMatrix& out)
{
    if (!matrix.isValid())
        return false;
    out.assign(matrix.rowCount(), std::vector<double>(matrix.columnCount(), 0.0));
    for (int r = 0; r < matrix.rowCount(); ++r) {
        for (int c = 0; c < matrix.columnCount(); ++c) {
            if (!valueWith(*matrix.cell(r, c), {}, out[r][c]))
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

Verdict checkDeterminant(const MExpQuestion& q, int i)
{
    const MExpression* body = firstExpression(q.body);
    const MExpression* choice = firstExpression(q.choiceList(i));
    MMatrix matrix;
    RealMatrix a;
    double got = 0;
    if (!body || !choice || !body->getMatrix(&matrix) || !realEntries(matrix, a) || a.size() != a[0].size() ||
        !valueWith(*choice, {}, got))
        return Verdict::unknown;
    return near(eliminationDeterminant(a), got) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
