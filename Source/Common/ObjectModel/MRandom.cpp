#include "Common/ObjectModel/MRandom.h"

#include <cstdint>
#include <mutex>
#include <random>

#include <QTime>

namespace {

// The classic C-library recurrence, one state per thread, starting at 1 as an
// unseeded C generator does.
thread_local uint32_t t_randomState = 1;

// Serialises every draw of the shared shuffle engine. A std::mutex is
// constant-initialised, so it exists before any static constructor runs.
std::mutex g_shuffleMutex;

// The shuffle engine's seed: the local time of day in milliseconds (0 when the
// clock gives no valid time) mixed with an address on the calling thread's stack.
uint32_t shuffleSeed()
{
    const QTime now = QTime::currentTime();
    const uint32_t timePart = now.isValid() ? uint32_t(now.msecsSinceStartOfDay()) : 0u;
    int stackMarker = 0;
    return timePart ^ uint32_t(reinterpret_cast<uintptr_t>(&stackMarker));
}

// The shared shuffle engine, seeded on first use and kept to the end of the
// process; callers hold g_shuffleMutex.
std::mt19937& shuffleEngine()
{
    static std::mt19937 engine(shuffleSeed());
    return engine;
}

struct TripleRow
{
    int a;
    int b;
    int c;
};

// The primitive Pythagorean triples with shortest side up to 65 and hypotenuse
// up to 1000, ordered by the shortest side and then the middle one.
const TripleRow kTriples[] = {
    {3, 4, 5},      {5, 12, 13},    {7, 24, 25},    {8, 15, 17},    {9, 40, 41},    {11, 60, 61},
    {12, 35, 37},   {13, 84, 85},   {15, 112, 113}, {16, 63, 65},   {17, 144, 145}, {19, 180, 181},
    {20, 21, 29},   {20, 99, 101},  {21, 220, 221}, {23, 264, 265}, {24, 143, 145}, {25, 312, 313},
    {27, 364, 365}, {28, 45, 53},   {28, 195, 197}, {29, 420, 421}, {31, 480, 481}, {32, 255, 257},
    {33, 56, 65},   {33, 544, 545}, {35, 612, 613}, {36, 77, 85},   {36, 323, 325}, {37, 684, 685},
    {39, 80, 89},   {39, 760, 761}, {40, 399, 401}, {41, 840, 841}, {43, 924, 925}, {44, 117, 125},
    {44, 483, 485}, {48, 55, 73},   {48, 575, 577}, {51, 140, 149}, {52, 165, 173}, {52, 675, 677},
    {56, 783, 785}, {57, 176, 185}, {60, 91, 109},  {60, 221, 229}, {60, 899, 901}, {65, 72, 97},
};

bool rowFits(const TripleRow& row, int limit)
{
    return row.a <= limit && row.b <= limit && row.c <= limit;
}

} // namespace

int randomDraw()
{
    t_randomState = t_randomState * 1103515245u + 12345u;
    return int((t_randomState / 65536u) % 32768u);
}

void seedRandom(unsigned int seed)
{
    t_randomState = seed;
}

int randomInt(int lo, int hi, bool nonZero)
{
    if (lo >= hi)
        return lo;
    // The span is formed in 64 bits: for the widest ranges hi - lo + 1 does not
    // fit in an int and would wrap to zero or below.
    const int64_t span = int64_t(hi) - int64_t(lo) + 1;
    int result = 0;
    do {
        result = int(int64_t(lo) + randomDraw() % span);
    } while (nonZero && result == 0);
    return result;
}

bool chance(int percent)
{
    return randomDraw() % 100 < percent;
}

int randomInequalityRelation()
{
    static const int codes[] = {40, 60, 50, 70};
    return codes[randomDraw() % 4];
}

void seedShuffles(unsigned int seed)
{
    std::lock_guard<std::mutex> lock(g_shuffleMutex);
    shuffleEngine().seed(seed);
}

void shuffleInts(int* items, int count)
{
    if (items == nullptr || count <= 1)
        return;
    for (int i = 0; i < count - 1; ++i) {
        uint32_t j = 0;
        {
            std::lock_guard<std::mutex> lock(g_shuffleMutex);
            const uint32_t draw = uint32_t(shuffleEngine()());
            j = uint32_t(i) + draw % uint32_t(count - i);
        }
        std::swap(items[i], items[j]);
    }
}

void pythagoreanTriple(int* a, int* b, int* c, int limit)
{
    int count = 0;
    for (const TripleRow& row : kTriples) {
        if (rowFits(row, limit))
            ++count;
    }
    if (count == 0)
        return;
    const int wanted = count == 1 ? 1 : randomDraw() % count + 1;
    int seen = 0;
    for (const TripleRow& row : kTriples) {
        if (rowFits(row, limit) && ++seen == wanted) {
            *a = row.a;
            *b = row.b;
            *c = row.c;
            return;
        }
    }
}
