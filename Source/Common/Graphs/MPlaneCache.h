#pragma once

// Empty coordinate planes built once and handed out as copies. A generator
// that draws every choice of every question on the same empty plane keeps one
// of these: building a plane works out the tick steps and writes and measures
// every tick label, while a copy only duplicates the finished elements.

#include <memory>
#include <vector>

#include "Common/ObjectModel/CString.h"

class MGeometryGraph;

// The arguments of the building MGeometryGraph constructor.
struct MPlaneKey
{
    int xMin;
    int xMax;
    int yMin;
    int yMax;
    double height;
    double width;
    int axisNames;
    int grid;
    int equalScale;
    int tickLabels;
    CString name;
    int xKind;
    int yKind;
    int integerSteps;

    bool operator==(const MPlaneKey& other) const;

    // A window of -half..half both ways with axis names, grid, equal scales and
    // number labels, as the topics' choice and work planes have.
    static MPlaneKey square(int half, double size, const char* name = "");
};

class MPlaneCache
{
public:
    MPlaneCache();
    MPlaneCache(const MPlaneCache&) = delete;
    MPlaneCache& operator=(const MPlaneCache&) = delete;
    ~MPlaneCache();

    // A copy of the plane the building constructor makes from key.
    std::unique_ptr<MGeometryGraph> copyOf(const MPlaneKey& key);

private:
    struct Entry;
    std::vector<std::unique_ptr<Entry>> m_entries;
};
