#include "Common/Graphs/MPlaneCache.h"

#include "Common/Graphs/MGeometryGraph.h"

namespace {

// Generators ask for a few planes at most; one whose options change the window
// each question must not grow the cache without end.
constexpr size_t kMostEntries = 8;

} // namespace

bool MPlaneKey::operator==(const MPlaneKey& other) const
{
    return xMin == other.xMin && xMax == other.xMax && yMin == other.yMin && yMax == other.yMax &&
           height == other.height && width == other.width && axisNames == other.axisNames &&
           grid == other.grid && equalScale == other.equalScale && tickLabels == other.tickLabels &&
           name == other.name && xKind == other.xKind && yKind == other.yKind &&
           integerSteps == other.integerSteps;
}

MPlaneKey MPlaneKey::square(int half, double size, const char* name)
{
    return {-half,
            half,
            -half,
            half,
            size,
            size,
            1,
            1,
            1,
            1,
            CString(name),
            MGeometryGraph::labelNumbers,
            MGeometryGraph::labelNumbers,
            0};
}

struct MPlaneCache::Entry
{
    explicit Entry(const MPlaneKey& s)
        : key(s), plane(s.xMin, s.xMax, s.yMin, s.yMax, s.height, s.width, s.axisNames, s.grid, s.equalScale,
                        s.tickLabels, s.name, s.xKind, s.yKind, s.integerSteps)
    {
    }

    MPlaneKey key;
    MGeometryGraph plane;
};

MPlaneCache::MPlaneCache() = default;

MPlaneCache::~MPlaneCache() = default;

std::unique_ptr<MGeometryGraph> MPlaneCache::copyOf(const MPlaneKey& key)
{
    for (const auto& entry : m_entries) {
        if (entry->key == key)
            return std::make_unique<MGeometryGraph>(entry->plane);
    }
    if (m_entries.size() >= kMostEntries)
        m_entries.clear();
    m_entries.push_back(std::make_unique<Entry>(key));
    return std::make_unique<MGeometryGraph>(m_entries.back()->plane);
}
