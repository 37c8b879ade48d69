#include "Common/Expression/MExactTrig.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/MAngles.h"
#include "Common/ObjectModel/MNumberTheory.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kAxisTolerance = 1e-12;

using Node = MExpression*;

Node integer(int n)
{
    return new MExpression(n);
}

Node sqrtOf(Node radicand)
{
    return new MExpression(MExpression::kindRoot, integer(2), radicand);
}

Node sqrtOf(int k)
{
    return sqrtOf(integer(k));
}

Node negation(Node a)
{
    return new MExpression(MExpression::kindProduct, integer(-1), a);
}

Node plus(Node a, Node b)
{
    return new MExpression(MExpression::kindSum, a, b);
}

Node minus(Node a, Node b)
{
    return plus(a, negation(b));
}

Node times(Node a, Node b)
{
    return new MExpression(MExpression::kindProduct, a, b);
}

Node over(Node a, Node b)
{
    return new MExpression(MExpression::kindQuotient, a, b);
}

Node over(Node a, int n)
{
    return over(a, integer(n));
}

Node undefinedValue()
{
    return new MExpression("1/0");
}

bool validCode(int code)
{
    return code >= 0 && code <= 5;
}

// An angle that is not a finite number has no special value: normalising it
// would give an arbitrary angle of the turn.
bool usableAngle(double angle)
{
    return std::isfinite(angle);
}

// True for the undefined value 1/0.
bool isUndefinedValue(const MExpression& e)
{
    return e.kind == MExpression::kindQuotient && e.childCount() == 2 && isConstantValue(*e.child(1), 0);
}

// Stores the finished value in out, simplified. The undefined value is kept as
// the quotient 1/0, left for a later simplification to turn invalid:
// simplifying it here would leave only an invalid node and callers could no
// longer tell "undefined" from a failure.
bool deliver(MExpression* out, Node value)
{
    if (!isUndefinedValue(*value))
        apply(*value, MExpression::opSimplify);
    *out = std::move(*value);
    delete value;
    return true;
}

// The forms of the 15-degree family, in the order of Form15.
enum Form15 { qA4, qB4, qC4, qD4, t1, t2, t3, t4, t5, s1, s2, s3, s4 };

Node buildForm15(Form15 form)
{
    switch (form) {
    case qA4:
        return over(minus(sqrtOf(6), sqrtOf(2)), 4);
    case qB4:
        return over(plus(sqrtOf(6), sqrtOf(2)), 4);
    case qC4:
        return over(minus(sqrtOf(2), sqrtOf(6)), 4);
    case qD4:
        return over(minus(negation(sqrtOf(6)), sqrtOf(2)), 4);
    case t1:
        return minus(integer(2), sqrtOf(3));
    case t2:
        return plus(integer(2), sqrtOf(3));
    case t3:
        return minus(integer(-2), sqrtOf(3));
    case t4:
        return plus(integer(-2), sqrtOf(3));
    case t5:
        return minus(sqrtOf(3), integer(2));
    case s1:
        return plus(sqrtOf(6), sqrtOf(2));
    case s2:
        return minus(sqrtOf(6), sqrtOf(2));
    case s3:
        return minus(sqrtOf(2), sqrtOf(6));
    case s4:
        return minus(negation(sqrtOf(2)), sqrtOf(6));
    }
    return nullptr;
}

struct Row15
{
    int angle;
    Form15 forms[6];
};

const Row15 kTable15[] = {
    {15, {qA4, qB4, t1, s1, s2, t2}},  {75, {qB4, qA4, t2, s2, s1, t1}},  {105, {qB4, qC4, t3, s2, s4, t4}},
    {165, {qA4, qD4, t5, s1, s3, t3}}, {195, {qC4, qD4, t1, s4, s3, t2}}, {255, {qD4, qC4, t2, s3, s4, t1}},
    {285, {qD4, qA4, t3, s3, s1, t4}}, {345, {qC4, qB4, t5, s4, s2, t3}},
};

// The forms of the 22.5-degree family: a square root of 2 ∓ √2 (halved),
// 3 ∓ 2√2 or 4 ∓ 2√2, negated when the code is negative.
enum FormHalf { hM = 1, hP, r3M, r3P, r4M, r4P };

Node buildFormHalf(int code)
{
    const int form = code < 0 ? -code : code;
    Node value = nullptr;
    switch (form) {
    case hM:
    case hP: {
        auto* radicand = form == hM ? minus(integer(2), sqrtOf(2)) : plus(integer(2), sqrtOf(2));
        Node root = sqrtOf(radicand);
        return over(code < 0 ? negation(root) : root, 2);
    }
    case r3M:
        value = sqrtOf(minus(integer(3), times(integer(2), sqrtOf(2))));
        break;
    case r3P:
        value = sqrtOf(plus(integer(3), times(integer(2), sqrtOf(2))));
        break;
    case r4M:
        value = sqrtOf(minus(integer(4), times(integer(2), sqrtOf(2))));
        break;
    case r4P:
        value = sqrtOf(plus(integer(4), times(integer(2), sqrtOf(2))));
        break;
    default:
        return nullptr;
    }
    return code < 0 ? negation(value) : value;
}

struct RowHalf
{
    double angle;
    int forms[6];
};

const RowHalf kTableHalf[] = {
    {22.5, {hM, hP, r3M, r4P, r4M, r3P}},      {67.5, {hP, hM, r3P, r4M, r4P, r3M}},
    {112.5, {hP, -hM, -r3P, r4M, -r4P, -r3M}}, {157.5, {hM, -hP, -r3M, r4P, -r4M, -r3P}},
    {202.5, {-hM, -hP, r3M, -r4P, -r4M, r3P}}, {247.5, {-hP, -hM, r3P, -r4M, -r4P, r3M}},
    {292.5, {-hP, hM, -r3P, -r4M, r4P, -r3M}}, {337.5, {-hM, hP, -r3M, -r4P, r4M, -r3P}},
};

// The value at a multiple of 90 degrees (quarter 0 to 3); kUndefined marks
// the undefined value.
constexpr int kUndefined = 99;

int axisValue(int code, int quarter)
{
    static const int values[4][6] = {{0, 1, 0, kUndefined, 1, kUndefined},
                                     {1, 0, kUndefined, 1, kUndefined, 0},
                                     {0, -1, 0, kUndefined, -1, kUndefined},
                                     {-1, 0, kUndefined, -1, kUndefined, 0}};
    return values[quarter][code];
}

// sin or cos at an angle whose reference angle is 30, 45 or 60.
Node sineOrCosineValue(int code, double a)
{
    const double r = referenceAngle(a);
    const int special[3] = {30, 45, 60};
    int which = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(r - special[k]) < kAxisTolerance)
            which = k;
    }
    if (which < 0)
        return nullptr;
    // sin 30 = cos 60 = 1/2, sin 45 = cos 45 = √2/2, sin 60 = cos 30 = √3/2.
    const int step = code == 0 ? which : 2 - which;
    Node value = over(step == 0 ? integer(1) : sqrtOf(step == 1 ? 2 : 3), 2);
    const int quadrant = quadrantOfAngle(a);
    const bool negative = code == 0 ? quadrant >= 3 : (quadrant == 2 || quadrant == 3);
    return negative ? negation(value) : value;
}

// The value in degrees without the final simplification; null when not special.
Node rawValue(int code, double degrees)
{
    MExpression special;
    if (exactTrigValue15(code, degrees, &special) || exactTrigValueHalf45(code, degrees, &special))
        return new MExpression(std::move(special));
    const double a = normalizeAngle(degrees);
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (std::fabs(a - 90.0 * quarter) < kAxisTolerance) {
            const int v = axisValue(code, quarter);
            return v == kUndefined ? undefinedValue() : integer(v);
        }
    }
    if (code >= 2) {
        // tan = sin / cos; csc, sec and cot are the reciprocals of sin, cos and
        // tan, each value found (and simplified) by exactTrigValue itself.
        MExpression top(1);
        MExpression bottom;
        if (code == 2 && !exactTrigValue(0, &top, a, 1))
            return nullptr;
        if (!exactTrigValue(code == 2 ? 1 : code - 3, &bottom, a, 1))
            return nullptr;
        return over(new MExpression(std::move(top)), new MExpression(std::move(bottom)));
    }
    return sineOrCosineValue(code, a);
}

} // namespace

double referenceAngle(double degrees)
{
    const double a = normalizeAngle(degrees);
    if (a <= 90.0)
        return a;
    if (a < 270.0)
        return std::fabs(a - 180.0);
    return 360.0 - a;
}

int quadrantOfAngle(double degrees)
{
    const double a = normalizeAngle(degrees);
    if (a <= 90.0)
        return 1;
    if (a <= 180.0)
        return 2;
    return a <= 270.0 ? 3 : 4;
}

bool exactTrigValue15(int code, double degrees, MExpression* out)
{
    if (!validCode(code) || !out || !usableAngle(degrees) || !isNearlyInteger(degrees, 400))
        return false;
    const int n = roundToInt(normalizeAngle(degrees));
    for (const Row15& row : kTable15) {
        if (row.angle == n)
            return deliver(out, buildForm15(row.forms[code]));
    }
    return false;
}

bool exactTrigValueHalf45(int code, double degrees, MExpression* out)
{
    if (!validCode(code) || !out || !usableAngle(degrees))
        return false;
    const double a = normalizeAngle(degrees);
    const double offset = a - 22.5;
    if (offset != std::floor(offset) || std::fmod(offset, 45.0) != 0.0)
        return false;
    for (const RowHalf& row : kTableHalf) {
        if (nearlyEqual(a, row.angle, 4))
            return deliver(out, buildFormHalf(row.forms[code]));
    }
    return false;
}

bool exactTrigValue(int code, MExpression* out, double angle, int degreesFlag)
{
    if (!validCode(code) || !out || !usableAngle(angle))
        return false;
    const double degrees = degreesFlag == 1 ? angle : angle * 180.0 / kPi;
    Node value = rawValue(code, degrees);
    if (!value)
        return false;
    return deliver(out, value);
}

namespace {

struct Candidate
{
    std::function<Node()> build;
    double angle;
};

Node sqrtOver(int k, int d)
{
    return over(sqrtOf(k), d);
}

Node negSqrtOver(int k, int d)
{
    return over(negation(sqrtOf(k)), d);
}

Node twoSqrt3Over3(bool negative)
{
    Node value = times(integer(2), sqrtOf(3));
    return over(negative ? negation(value) : value, 3);
}

std::vector<Candidate> candidatesFor(int code)
{
    auto n = [](int v) { return [v] { return integer(v); }; };
    auto half = [](int v) { return [v] { return over(integer(v), 2); }; };
    switch (code) {
    case 0:
        return {{n(0), 0},
                {half(1), 30},
                {[] { return sqrtOver(2, 2); }, 45},
                {[] { return sqrtOver(3, 2); }, 60},
                {n(1), 90},
                {half(-1), -30},
                {[] { return negSqrtOver(2, 2); }, -45},
                {[] { return negSqrtOver(3, 2); }, -60},
                {n(-1), -90}};
    case 1:
        return {{n(1), 0},
                {[] { return sqrtOver(3, 2); }, 30},
                {[] { return sqrtOver(2, 2); }, 45},
                {half(1), 60},
                {n(0), 90},
                {half(-1), 120},
                {[] { return negSqrtOver(2, 2); }, 135},
                {[] { return negSqrtOver(3, 2); }, 150},
                {n(-1), 180}};
    case 2:
        return {{[] { return negation(sqrtOf(3)); }, -60},
                {n(-1), -45},
                {[] { return negSqrtOver(3, 3); }, -30},
                {n(0), 0},
                {[] { return sqrtOver(3, 3); }, 30},
                {n(1), 45},
                {[] { return sqrtOf(3); }, 60}};
    case 3:
        return {{n(2), 30},
                {[] { return sqrtOf(2); }, 45},
                {[] { return twoSqrt3Over3(false); }, 60},
                {n(1), 90},
                {n(-2), -30},
                {[] { return negation(sqrtOf(2)); }, -45},
                {[] { return twoSqrt3Over3(true); }, -60},
                {n(-1), -90}};
    case 4:
        return {{n(1), 0},
                {[] { return twoSqrt3Over3(false); }, 30},
                {[] { return sqrtOf(2); }, 45},
                {n(2), 60},
                {n(-2), 120},
                {[] { return negation(sqrtOf(2)); }, 135},
                {[] { return twoSqrt3Over3(true); }, 150},
                {n(-1), 180}};
    default:
        return {{[] { return sqrtOf(3); }, 30},           {n(1), 45},
                {[] { return sqrtOver(3, 3); }, 60},      {n(0), 90},
                {[] { return negSqrtOver(3, 3); }, 120},  {n(-1), 135},
                {[] { return negation(sqrtOf(3)); }, 150}};
    }
}

} // namespace

bool specialAngleForValue(int code, double* out, const MExpression* value, bool* invalid)
{
    if (invalid)
        *invalid = false;
    if (!validCode(code)) {
        if (invalid)
            *invalid = true;
        return false;
    }
    if (!value || !out)
        return false;
    for (const Candidate& candidate : candidatesFor(code)) {
        std::unique_ptr<MExpression> built(candidate.build());
        if (*value == *built) {
            *out = candidate.angle;
            return true;
        }
    }
    return false;
}

MExpression& radiansExpressionFromDegrees(MExpression& out, double degrees)
{
    const MTerm pi(static_cast<char>(symbolPi), 1, 1);
    MNumber measure =
        isNearlyInteger(degrees, 400) ? MNumber(roundToInt(degrees), false) : MNumber(degrees, false);
    Node value = over(times(new MExpression(pi), new MExpression(measure)), 180);
    deliver(&out, value);
    return out;
}
