#include "Common/Toolkit/MWrongAnswers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMatrix.h"

namespace {

// Draws of a window that a caller's arguments can never satisfy (a step of 0,
// a window of one value that is the answer itself) end after this many tries
// with a neighbour on the grid instead of looping for ever.
constexpr int kMaxDraws = 100000;
constexpr int kMaxGrowth = 100000;

int draw(int n)
{
    return n > 0 ? randomDraw() % n : 0;
}

// Truncation toward zero, saturated to the int32 range (NaN gives 0): a plain
// conversion of a double outside that range is undefined.
int32_t saturatingTrunc(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// |v| mod m, with |INT32_MIN| taken as its unsigned magnitude.
uint32_t magnitudeMod(int32_t v, uint32_t m)
{
    const uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    return magnitude % m;
}

int32_t wrapped(uint32_t v)
{
    return static_cast<int32_t>(v);
}

bool usable(double value, double step)
{
    return std::isfinite(value) && std::isfinite(step) && step > 0.0;
}

struct Window
{
    double lower;
    double upper;
};

// The window of the first steps: each end on the grid, moved one grid step
// inside (min, max) where it reaches them.
Window startWindow(double value, double grid, double spread, double min, double max)
{
    Window w;
    w.lower = roundToInt((1.0 - spread) * value / grid) * double(grid);
    w.upper = roundToInt((1.0 + spread) * value / grid) * double(grid);
    if (w.lower <= min)
        w.lower = min + grid;
    if (w.upper >= max)
        w.upper = max - grid;
    return w;
}

// One round of growth: outward where the bounds allow, else past a bound on
// the side the pivot chooses.
void growWindow(Window& w, double step, double min, double max, double pivot)
{
    const double d = w.lower - step;
    const double u = w.upper + step;
    if (d > min || u < max) {
        if (d > min)
            w.lower = d;
        if (u < max)
            w.upper = u;
    } else if (d <= pivot) {
        w.upper = u;
    } else {
        w.lower = d;
    }
}

double roundedNearDraw(double r, double width)
{
    if (draw(100) < 60 && width >= 20.0)
        return roundToMultiple(r, 5.0);
    if (draw(100) < 60 && width >= 20.0)
        return roundToMultiple(r, 10.0);
    return double(roundToInt(r));
}

} // namespace

double randomNear(double value, double step, double spread, double min, double max, int roundToFive,
                  double pivot, int minCount)
{
    if (!usable(value, step))
        return value + 1.0;
    Window w = startWindow(value, step, spread, min, max);
    for (int round = 0; (w.upper - w.lower) / step < std::max(minCount, 1) && round < kMaxGrowth; ++round)
        growWindow(w, step, min, max, pivot);
    const int kLow = roundToInt(w.lower / step);
    const int kHigh = roundToInt(w.upper / step);
    const int64_t span = int64_t(kHigh) - kLow + 1;
    const int count = int(std::min<int64_t>(span, std::numeric_limits<int32_t>::max()));
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        const int k = kLow >= kHigh ? kLow : kLow + draw(count);
        double r = k * step;
        if (roundToFive && step == 1.0)
            r = roundedNearDraw(r, w.upper - w.lower);
        if (w.lower <= r && r <= w.upper && !nearlyEqual(r, value, 4))
            return r;
    }
    return nearlyEqual(w.upper + step, value, 4) ? w.lower - step : w.upper + step;
}

int placesShown(double value, int most)
{
    int places = 0;
    for (; places < most; ++places) {
        const double scaled = value * std::pow(10.0, places);
        if (nearlyEqual(scaled, std::round(scaled), 64))
            break;
    }
    return places;
}

namespace {

// How far inKeyForm walks from the drawn value, in last-place units, before
// it tries the key's other side: past one unit of a coarser grid (10) and
// the refusals of a caller's test.
constexpr int kFormWalk = 25;
constexpr double kInwardWalk = 1000;

// Whether n last-place units show all of their places.
bool showsAllPlaces(double n, int places)
{
    return places == 0 || std::fmod(std::fabs(n), 10.0) != 0.0;
}

// The last-place grid of a key's form: the key and the bounds in units of
// its last place (bounds a hair inside, so that one on the grid stays in).
struct FormGrid
{
    double scale;
    double key;
    double low;
    double high;
    int places;
    const std::function<bool(double)>& fits;

    FormGrid(double k, int p, double lowest, double highest, const std::function<bool(double)>& test)
        : scale(std::pow(10.0, p)), key(std::round(k * scale)), low(std::ceil(lowest * scale - 1e-6)),
          high(std::floor(std::min(highest * scale, 1e15) + 1e-6)), places(p), fits(test)
    {
    }

    bool takes(double c) const
    {
        return c != key && c >= low && c <= high && showsAllPlaces(c, places) && (!fits || fits(c / scale));
    }
};

bool usableForm(double key, int places)
{
    return std::isfinite(key) && places >= 0 && places <= 6;
}

} // namespace

bool roomInKeyForm(double key, int places, double lowest, double highest, int count,
                   const std::function<bool(double)>& fits)
{
    if (!usableForm(key, places))
        return false;
    const FormGrid grid(key, places, lowest, highest, fits);
    int found = 0;
    for (double d = 1; d <= kInwardWalk && found < count; ++d)
        found += int(grid.takes(grid.key + d)) + int(grid.takes(grid.key - d));
    return found >= count;
}

double inKeyForm(double drawn, double key, int places, double lowest, double highest,
                 const std::function<bool(double)>& fits)
{
    if (!std::isfinite(drawn) || !usableForm(key, places))
        return drawn;
    const FormGrid grid(key, places, lowest, highest, fits);
    const double n = std::round(drawn * grid.scale);
    const double side = n >= grid.key ? 1.0 : -1.0;
    const double distance = n != grid.key ? std::fabs(n - grid.key) : double(randomInt(1, 4));
    // Outward from the drawn distance, on the drawn side and then the other;
    // last, nearer the key where the bounds cut both sides short.
    for (double s : {side, -side}) {
        for (int extra = 0; extra < kFormWalk; ++extra) {
            const double c = grid.key + s * (distance + extra);
            if (grid.takes(c))
                return c / grid.scale;
        }
    }
    for (double d = 1; d < std::min(distance, kInwardWalk); ++d) {
        for (double s : {side, -side}) {
            if (grid.takes(grid.key + s * d))
                return (grid.key + s * d) / grid.scale;
        }
    }
    return drawn;
}

namespace {

struct SpreadCandidates
{
    double value;
    double step;
    double unit;
    Window window;
    int kLow = 0;
    int kHigh = 0;

    void recount()
    {
        kHigh = saturatingTrunc((window.upper - value) / step) / 2;
        kLow = saturatingTrunc((value - window.lower) / step) / 2;
    }

    double candidate(int k) const
    {
        const double jitter = step * valueJitter(k * value);
        const double raw = k > 0 ? value + 2.0 * k * step - jitter : value + 2.0 * k * step + jitter;
        return roundToMultiple(raw, unit);
    }

    bool valid(double c) const
    {
        // A candidate one step away counts as within the step: the closed
        // interval keeps value ± step itself out of the choices.
        return c >= window.lower && c <= window.upper && !nearlyEqual(c, value, 4) &&
               !(c >= value - step && c <= value + step);
    }

    int validCount() const
    {
        int n = 0;
        for (int k = -kLow; k <= kHigh; ++k) {
            if (k != 0 && valid(candidate(k)))
                ++n;
        }
        return n;
    }
};

} // namespace

double randomNearSpread(double value, double step, double unit, double spread, double min, double max,
                        double pivot, int minCount)
{
    if (!usable(value, step))
        return value + 1.0;
    if (!(unit > 0.0) || !std::isfinite(unit))
        unit = step;
    minCount = std::max(minCount, 1);
    SpreadCandidates c{value, step, unit, startWindow(value, unit, spread, min, max)};
    c.recount();
    for (int round = 0; c.validCount() < minCount && round < kMaxGrowth;) {
        do {
            growWindow(c.window, step, min, max, pivot);
            c.recount();
            ++round;
        } while (c.kLow + c.kHigh < minCount && round < kMaxGrowth);
    }
    const int64_t span = int64_t(c.kHigh) + c.kLow + 1;
    const int count = int(std::min<int64_t>(span, std::numeric_limits<int32_t>::max()));
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        const int k = -c.kLow >= c.kHigh ? -c.kLow : -c.kLow + draw(count);
        if (k == 0)
            continue;
        const double candidate = c.candidate(k);
        if (c.valid(candidate))
            return candidate;
    }
    return c.candidate(1);
}

double valueJitter(double x)
{
    const int32_t n = saturatingTrunc(x);
    const uint32_t u = static_cast<uint32_t>(n);
    const uint32_t a = magnitudeMod(wrapped((17u * u) & u), 19);
    const uint32_t b = magnitudeMod(wrapped((19u * u) ^ u), 17);
    const uint32_t c = magnitudeMod(saturatingTrunc((x + x) * x + (x * 3) * x), 13);
    const uint32_t d = magnitudeMod(saturatingTrunc(x * x * x), 17);
    const uint32_t m = std::min(std::max(a, b), std::max(c, d));
    const uint32_t g = magnitudeMod(saturatingTrunc((m + x) * x), 51);
    const double v = std::log(std::exp(double(g)) + std::fabs(101.0 * x)) * (3.0 * x + 1559.0) + m;
    return double(magnitudeMod(saturatingTrunc(v), 7001)) / 7000.0;
}

namespace {

void perturbEntries(MMatrix& m)
{
    for (int r = 1; r <= m.rowCount(); ++r) {
        for (int c = 1; c <= m.columnCount(); ++c) {
            if (MExpression* e = m.entry(r, c))
                perturbNumbers(*e, 10, 40, false, false);
        }
    }
}

void swapSomeEntries(MMatrix& m)
{
    const int rows = m.rowCount();
    const int columns = m.columnCount();
    if (rows <= 1 && columns <= 1)
        return;
    const int swaps = std::max(1, rows * columns / 3);
    for (int s = 0; s < swaps; ++s) {
        int r1, c1, r2, c2;
        do {
            r1 = rows > 1 ? 1 + draw(rows) : 1;
            c1 = columns > 1 ? 1 + draw(columns) : 1;
            r2 = rows > 1 ? 1 + draw(rows) : 1;
            c2 = columns > 1 ? 1 + draw(columns) : 1;
        } while (r1 == r2 && c1 == c2);
        MExpression* a = m.entry(r1, c1);
        MExpression* b = m.entry(r2, c2);
        if (a && b)
            std::swap(*a, *b);
    }
}

MMatrix withoutRowOrColumn(const MMatrix& m)
{
    bool dropRow = true;
    bool dropColumn = true;
    if (draw(100) >= 30) {
        dropRow = draw(100) < 50;
        dropColumn = !dropRow;
    }
    MMatrix result = m;
    if (dropRow && result.rowCount() > 1)
        result = result.withoutRow(1 + draw(result.rowCount()));
    if (dropColumn && result.columnCount() > 1)
        result = result.withoutColumn(1 + draw(result.columnCount()));
    return result;
}

} // namespace

MMatrix wrongMatrix(const MMatrix& matrix, bool perturb, bool swapEntries, bool transpose,
                    bool dropRowOrColumn)
{
    MMatrix copy = matrix;
    if (perturb)
        perturbEntries(copy);
    if (swapEntries)
        swapSomeEntries(copy);
    if (transpose)
        copy = copy.transposed();
    if (dropRowOrColumn)
        copy = withoutRowOrColumn(copy);
    return copy;
}

MMatrix alteredMatrix(const MMatrix& matrix, bool moveNumbers, bool swapEntries, bool transpose,
                      bool dropRowOrColumn)
{
    return wrongMatrix(matrix, moveNumbers, swapEntries, transpose, dropRowOrColumn);
}
