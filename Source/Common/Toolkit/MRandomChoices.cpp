#include "Common/Toolkit/MRandomChoices.h"

#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "Common/Context/MAppContext.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace {

const char kDefaultLetters[] = "xxxxnnnabmkvrp";
const char kDefaultPairs[] = "xyxyxyxymnabuv";
const char kDefaultTriples[] = "xyzabcmnppqrhjkmpqxyzxyzxyz";
const char kDefaultQuads[] = "xyzwabcdxyzwuvwx";

// Width that only forced line breaks can exceed: 1400 inches.
constexpr int kUnboundedWidth = 2016000;

bool prefersX()
{
    return appContext().preferences.variablePreference == 1;
}

const char* workingPool(const char* pool)
{
    return (pool && *pool) ? pool : kDefaultLetters;
}

int poolLength(const char* pool)
{
    return int(CString(pool).getLength());
}

MExpression variableOf(char letter)
{
    const char text[2] = {letter, 0};
    return MExpression(text);
}

// The letters of one group of a group pool, falling back to the default pool
// when the given one cannot be cut into groups of size g.
CString randomGroup(const char* pool, const char* fallback, int g, bool drawForOneGroup)
{
    CString text(pool ? pool : "");
    if (text.isEmpty() || text.getLength() % g != 0)
        text = fallback;
    const int groups = text.getLength() / g;
    int index = 0;
    if (groups > 1 || drawForOneGroup)
        index = randomBelow(groups);
    return text.mid(index * g, g);
}

MMathObject spacer()
{
    return MMathObject(",  ");
}

MMathObject lineBreak()
{
    return MMathObject("\n");
}

void appendSeparator(MMathList& list, bool asBreak)
{
    list.append(asBreak ? lineBreak() : spacer());
}

std::mutex g_favoringSmallMutex;

} // namespace

int randomBelow(int m)
{
    if (m <= 0)
        return 0;
    return randomDraw() % m;
}

int randomBetween(int lo, int hi)
{
    if (lo >= hi)
        return lo;
    const int64_t span = int64_t(hi) - int64_t(lo) + 1;
    return int(int64_t(lo) + int64_t(randomDraw()) % span);
}

bool chanceNot(int percent)
{
    return randomBelow(100) >= percent;
}

int pickOfThree(int a, int b)
{
    const int r = randomBelow(100);
    if (r < a)
        return 0;
    return r < a + b ? 1 : 2;
}

int pickOfFour(int a, int b, int c)
{
    const int r = randomBelow(100) + 1;
    if (r <= a)
        return 0;
    if (r <= a + b)
        return 1;
    return r <= a + b + c ? 2 : 3;
}

int pickOfFive(int a, int b, int c, int d)
{
    const int r = randomBelow(100) + 1;
    if (r <= a)
        return 0;
    if (r <= a + b)
        return 1;
    if (r <= a + b + c)
        return 2;
    return r <= a + b + c + d ? 3 : 4;
}

int weightedChoice(const int* weights, const int* values, int count)
{
    // The total is formed in 64 bits; weights adding up past the int range are
    // refused like a non-positive total rather than wrapping to a random one.
    int64_t total = 0;
    for (int i = 0; i < count; ++i) {
        if (weights[i] < 0)
            return kToolkitInvalid;
        total += weights[i];
    }
    if (total <= 0 || total > INT32_MAX)
        return kToolkitInvalid;
    const int r = total == 1 ? 1 : randomBelow(int(total)) + 1;
    int64_t running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        if (weights[i] > 0 && running >= r)
            return values[i];
    }
    return kToolkitInvalid;
}

int weightedChoice2(int w1, int w2, int x1, int x2)
{
    const int w[] = {w1, w2};
    const int x[] = {x1, x2};
    return weightedChoice(w, x, 2);
}

int weightedChoice3(int w1, int w2, int w3, int x1, int x2, int x3)
{
    const int w[] = {w1, w2, w3};
    const int x[] = {x1, x2, x3};
    return weightedChoice(w, x, 3);
}

int weightedChoice8(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8, int x1, int x2, int x3,
                    int x4, int x5, int x6, int x7, int x8)
{
    const int w[] = {w1, w2, w3, w4, w5, w6, w7, w8};
    const int x[] = {x1, x2, x3, x4, x5, x6, x7, x8};
    return weightedChoice(w, x, 8);
}

int weightedChoice4(int w1, int w2, int w3, int w4, int x1, int x2, int x3, int x4)
{
    const int e = kToolkitEmptySlot;
    return weightedChoice8(w1, w2, w3, w4, 0, 0, 0, 0, x1, x2, x3, x4, e, e, e, e);
}

int weightedChoice5(int w1, int w2, int w3, int w4, int w5, int x1, int x2, int x3, int x4, int x5)
{
    const int e = kToolkitEmptySlot;
    return weightedChoice8(w1, w2, w3, w4, w5, 0, 0, 0, x1, x2, x3, x4, x5, e, e, e);
}

int weightedChoice6(int w1, int w2, int w3, int w4, int w5, int w6, int x1, int x2, int x3, int x4, int x5,
                    int x6)
{
    const int e = kToolkitEmptySlot;
    return weightedChoice8(w1, w2, w3, w4, w5, w6, 0, 0, x1, x2, x3, x4, x5, x6, e, e);
}

int weightedChoice7(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int x1, int x2, int x3, int x4,
                    int x5, int x6, int x7)
{
    return weightedChoice8(w1, w2, w3, w4, w5, w6, w7, 0, x1, x2, x3, x4, x5, x6, x7, kToolkitEmptySlot);
}

int randomEnabledOf(const int* flags, int count)
{
    bool any = false;
    for (int i = 0; i < count && !any; ++i)
        any = flags[i] != 0;
    if (!any)
        return 0;
    for (;;) {
        const int index = randomBelow(count);
        if (flags[index] != 0)
            return index;
    }
}

int randomEnabledOf3(int f0, int f1, int f2)
{
    const int f[] = {f0, f1, f2};
    return randomEnabledOf(f, 3);
}

int randomEnabledOf4(int f0, int f1, int f2, int f3)
{
    const int f[] = {f0, f1, f2, f3};
    return randomEnabledOf(f, 4);
}

int randomEnabledOf5(int f0, int f1, int f2, int f3, int f4)
{
    const int f[] = {f0, f1, f2, f3, f4};
    return randomEnabledOf(f, 5);
}

int randomEnabledOf6(int f0, int f1, int f2, int f3, int f4, int f5)
{
    const int f[] = {f0, f1, f2, f3, f4, f5};
    return randomEnabledOf(f, 6);
}

int randomEnabledOf7(int f0, int f1, int f2, int f3, int f4, int f5, int f6)
{
    const int f[] = {f0, f1, f2, f3, f4, f5, f6};
    return randomEnabledOf(f, 7);
}

int randomEnabledOf9(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8)
{
    const int f[] = {f0, f1, f2, f3, f4, f5, f6, f7, f8};
    return randomEnabledOf(f, 9);
}

int randomEnabledOf13(int f0, int f1, int f2, int f3, int f4, int f5, int f6, int f7, int f8, int f9, int f10,
                      int f11, int f12)
{
    const int f[] = {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12};
    return randomEnabledOf(f, 13);
}

CString randomOneOfFour(const CString& t0, const CString& t1, const CString& t2, const CString& t3)
{
    const CString* texts[] = {&t0, &t1, &t2, &t3};
    return *texts[randomBelow(4)];
}

namespace {

// The engine of the small-favouring draw, made on first use.
std::unique_ptr<std::mt19937>& favoringSmallEngine()
{
    static std::unique_ptr<std::mt19937> engine;
    return engine;
}

} // namespace

void seedFavoringSmall(unsigned int seed)
{
    std::lock_guard<std::mutex> lock(g_favoringSmallMutex);
    favoringSmallEngine() = std::make_unique<std::mt19937>(seed);
}

int randomIntFavoringSmall(int lo, int hi)
{
    if (lo > hi)
        return 0;
    if (lo == hi)
        return lo;
    // The weights n, n - 1, ..., 1 are summed in closed form and searched by
    // bisection instead of being laid out in an array, so a wide range costs
    // neither memory nor time; the total of the widest range still fits 64 bits.
    const uint64_t n = uint64_t(int64_t(hi) - int64_t(lo) + 1);
    const uint64_t total = n * (n + 1) / 2;
    uint64_t r = 0;
    {
        std::lock_guard<std::mutex> lock(g_favoringSmallMutex);
        std::unique_ptr<std::mt19937>& engine = favoringSmallEngine();
        if (!engine) {
            int seed = 0;
            for (int i = 0; i < kMaxRedraws && seed == 0; ++i)
                seed = randomDraw();
            engine = std::make_unique<std::mt19937>(uint32_t(seed == 0 ? 1 : seed));
        }
        if (total <= UINT32_MAX) {
            const uint32_t limit = UINT32_MAX - (UINT32_MAX % uint32_t(total));
            uint32_t u = 0;
            do {
                u = uint32_t((*engine)());
            } while (u > limit);
            r = u % total;
        } else {
            const uint64_t limit = UINT64_MAX - (UINT64_MAX % total);
            uint64_t u = 0;
            do {
                u = (uint64_t((*engine)()) << 32) | uint64_t((*engine)());
            } while (u > limit);
            r = u % total;
        }
    }
    // The first k whose running sum (k + 1) n - k (k + 1) / 2 exceeds r.
    uint64_t low = 0;
    uint64_t high = n - 1;
    while (low < high) {
        const uint64_t k = low + (high - low) / 2;
        const uint64_t running = (k + 1) * n - k * (k + 1) / 2;
        if (running > r)
            high = k;
        else
            low = k + 1;
    }
    return int(int64_t(lo) + int64_t(low));
}

int randomIntCentered(int lo, int hi, bool excludeZero)
{
    if (lo > hi)
        return 0;
    if (lo == 0 && hi == 0 && excludeZero)
        return 0;
    const int64_t n = int64_t(hi) - int64_t(lo) + 1;
    const int64_t h = n / 2;
    const int firstSpan = int(std::min<int64_t>(h + 1, INT32_MAX));
    const int secondSpan = int(std::min<int64_t>(n % 2 == 1 ? h + 1 : h, INT32_MAX));
    const bool skipSecond = n % 2 == 1 ? h == 0 : h == 1;
    int64_t v = lo;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const int a = h == 0 ? 0 : randomBelow(firstSpan);
        const int b = skipSecond ? 0 : randomBelow(secondSpan);
        v = int64_t(lo) + a + b;
        if (!(excludeZero && v == 0))
            break;
    }
    return int(v);
}

char randomLetter(const char* pool)
{
    const char* letters = workingPool(pool);
    if (prefersX() && CString(letters).find('x') >= 0)
        return 'x';
    return letters[randomBelow(poolLength(letters))];
}

char randomLetterUniform(const char* pool)
{
    const char* letters = workingPool(pool);
    return letters[randomBelow(poolLength(letters))];
}

MExpression randomVariable(const char* pool)
{
    return variableOf(randomLetter(pool));
}

MExpression randomVariableUniform(const char* pool)
{
    return variableOf(randomLetterUniform(pool));
}

void randomVariablePair(MExpression& first, MExpression& second, const char* pool)
{
    const CString group = randomGroup(pool, kDefaultPairs, 2, true);
    first = variableOf(group.getAt(0));
    second = variableOf(group.getAt(1));
}

void randomVariableTriple(MExpression& first, MExpression& second, MExpression& third, const char* pool)
{
    const CString group = randomGroup(pool, kDefaultTriples, 3, false);
    first = variableOf(group.getAt(0));
    second = variableOf(group.getAt(1));
    third = variableOf(group.getAt(2));
}

void randomVariableQuad(MExpression& first, MExpression& second, MExpression& third, MExpression& fourth,
                        const char* pool)
{
    const CString group = randomGroup(pool, kDefaultQuads, 4, false);
    first = variableOf(group.getAt(0));
    second = variableOf(group.getAt(1));
    third = variableOf(group.getAt(2));
    fourth = variableOf(group.getAt(3));
}

void shuffleObList(CObList& list)
{
    const int count = list.getCount();
    if (count < 2)
        return;
    std::vector<CObject*> items;
    items.reserve(size_t(count));
    for (ListPosition p = list.getHeadPosition(); p;)
        items.push_back(list.getNext(p));
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    shuffleInts(order.data(), count);
    list.removeAll();
    for (int index : order)
        list.addTail(items[size_t(index)]);
}

void shuffleThreeLabels(char* a, char* b)
{
    auto rotate = [](char* t, int by) {
        const char c[3] = {t[0], t[1], t[2]};
        for (int i = 0; i < 3; ++i)
            t[i] = c[(i + by) % 3];
    };
    int by = 0;
    if (randomBelow(100) < 33)
        by = 1;
    else if (randomBelow(100) < 50)
        by = 2;
    if (by == 0 || !a || !b)
        return;
    rotate(a, by);
    rotate(b, by);
}

MMathList randomOrderOfTwo(const MMathList& a, const MMathList& b, int layout, bool shuffle)
{
    const int r = randomBelow(100);
    const bool swapped = r >= 50 && shuffle;
    MMathList result;
    result.appendCopies(swapped ? b : a);
    appendSeparator(result, layout == 1);
    result.appendCopies(swapped ? a : b);
    return result;
}

MMathList randomOrderOfThree(const MMathList& a, const MMathList& b, const MMathList& c, int layout,
                             bool shuffle)
{
    static const int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const int k = randomBelow(6);
    const MMathList* lists[] = {&a, &b, &c};
    const int* order = kOrders[shuffle ? k : 0];
    MMathList result;
    result.appendCopies(*lists[order[0]]);
    appendSeparator(result, layout == 1);
    result.appendCopies(*lists[order[1]]);
    appendSeparator(result, layout == 1 || layout == 2);
    result.appendCopies(*lists[order[2]]);
    return result;
}

MMathList joinMathLists(const MMathList* items, int count, int perLine, bool shuffle)
{
    MMathList result;
    if (!items || count <= 0)
        return result;
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    if (shuffle)
        shuffleInts(order.data(), count);
    for (int i = 1; i <= count; ++i) {
        result.appendCopies(items[order[size_t(i - 1)]]);
        if (i == count)
            break;
        appendSeparator(result, perLine > 0 && i % perLine == 0);
    }
    if (perLine > 0 && count > perLine)
        result.wrapToWidth(kUnboundedWidth, nullptr);
    return result;
}
