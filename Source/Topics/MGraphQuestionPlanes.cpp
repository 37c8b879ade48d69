#include "Topics/MGraphQuestionPlanes.h"

#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

MGraphQuestionPlanes::MGraphQuestionPlanes() = default;

MGraphQuestionPlanes::~MGraphQuestionPlanes() = default;

MPlaneKey MGraphQuestionPlanes::workKey()
{
    return MPlaneKey::square(standardHalf, workSize);
}

MPlaneKey MGraphQuestionPlanes::choiceKey()
{
    return MPlaneKey::square(standardHalf, choiceSize);
}

std::unique_ptr<MGeometryGraph> MGraphQuestionPlanes::workPlane(const MPlaneKey& key)
{
    return m_cache.copyOf(key);
}

std::unique_ptr<MGeometryGraph> MGraphQuestionPlanes::choicePlane(const MPlaneKey& key)
{
    return m_cache.copyOf(key);
}

std::unique_ptr<MGeometryGraph> MGraphQuestionPlanes::answerOverlay(const Drawing& draw, const MPlaneKey& key,
                                                                    const MOverlayColours& colours)
{
    return overlayOn(m_cache.copyOf(key), draw, colours);
}

std::unique_ptr<MGeometryGraph> MGraphQuestionPlanes::builtPlane(const MPlaneKey& key)
{
    return std::make_unique<MGeometryGraph>(key.xMin, key.xMax, key.yMin, key.yMax, key.height, key.width,
                                            key.axisNames, key.grid, key.equalScale, key.tickLabels, key.name,
                                            key.xKind, key.yKind, key.integerSteps);
}

std::unique_ptr<MGeometryGraph> MGraphQuestionPlanes::overlayOn(std::unique_ptr<MGeometryGraph> plane,
                                                                const Drawing& draw,
                                                                const MOverlayColours& colours)
{
    // The plane's own axes, grid and tick labels come first; the drawing is
    // appended after them.
    const int own = plane->count();
    if (draw)
        draw(*plane);
    if (colours.recolour)
        plane->setColorRecursive(answerColour, colours.keptColour, true);
    for (int i = 0; i < own && plane->count() > 0; ++i)
        plane->deleteAt(0);
    return plane;
}

MLabel* MGraphQuestionPlanes::appendSideLabel(MShape& plane, const MMathList& text, int size)
{
    const int half = size / 2;
    return plane.addElement(new MLabel(text, MPoint(half + sideLabelGap, half), 0, CString()));
}

MMathObject MGraphQuestionPlanes::choiceItem(std::unique_ptr<MGeometryGraph> plane)
{
    return MMathObject(std::unique_ptr<MShape>(plane.release()));
}
