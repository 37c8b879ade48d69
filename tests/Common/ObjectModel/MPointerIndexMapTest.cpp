#include "Common/ObjectModel/MPointerIndexMap.h"

#include <random>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every key of the universe is found with the number the reference holds, or not at all.
void expectSame(const MPointerIndexMap& map, const std::unordered_map<const void*, qint32>& reference,
                const std::vector<const void*>& universe)
{
    ASSERT_EQ(map.size(), reference.size());
    for (const void* key : universe) {
        const qint32* found = map.find(key);
        const auto expected = reference.find(key);
        if (expected == reference.end()) {
            ASSERT_EQ(found, nullptr) << key;
        } else {
            ASSERT_NE(found, nullptr) << key;
            ASSERT_EQ(*found, expected->second) << key;
        }
    }
}

// Numbering and forgetting in any order, as an archive does with the objects
// of shared parts: keys spaced as allocations are (so that many share their
// low bits), the null pointer among them, through several growths; a removal
// that left a gap in a probe run would lose the keys after it.
TEST(MPointerIndexMap, AgreesWithAReferenceMapThroughInsertsRemovalsAndGrowth)
{
    static char block[16 * 600];
    std::vector<const void*> universe{nullptr};
    for (int i = 0; i < 600; ++i)
        universe.push_back(block + 16 * i);
    for (const unsigned seed : {1u, 7u, 2026u}) {
        std::mt19937 random(seed);
        MPointerIndexMap map;
        std::unordered_map<const void*, qint32> reference;
        for (int step = 0; step < 20000; ++step) {
            // Few keys at first, so removals meet long probe runs; all of them later.
            const size_t span = step < 4000 ? 40 : universe.size();
            const void* key = universe[random() % span];
            if (random() % 3 == 0) {
                map.remove(key);
                reference.erase(key);
            } else {
                const qint32 value = qint32(random() % 100000);
                map.insert(key, value);
                reference[key] = value;
            }
            if (step % 97 == 0)
                expectSame(map, reference, universe);
        }
        expectSame(map, reference, universe);
        for (const void* key : universe) {
            map.remove(key);
            reference.erase(key);
        }
        expectSame(map, reference, universe);
    }
}

} // namespace
