#pragma once

// The planes of graph questions. A question that gives the student a plane
// carries a blank work plane and, as its answer, an overlay: an equal plane
// on which the topic draws, stripped of its own axes, grid and labels, so that
// only the drawing lies over the student's plane in the answer key. A graph
// that is itself a choice is a smaller plane, with any text beside it in a
// side label. Every plane is handed out as an owned pointer, so one that no
// question takes is freed with its drawing.

#include <functional>
#include <memory>

#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MPlaneCache.h"

class MGeometryGraph;
class MLabel;
class MMathList;
class MMathObject;

// How the overlay's drawing is coloured once drawn.
struct MOverlayColours
{
    // False for topics that draw the answer in their own colours.
    bool recolour = true;
    // A colour the recolouring leaves alone (hole covers drawn in the page
    // colour, for instance); noColour keeps none.
    qint32 keptColour = MShape::noColour;
};

class MGraphQuestionPlanes
{
public:
    static constexpr int standardHalf = 8;
    static constexpr double workSize = 2880;
    static constexpr double choiceSize = 1872;
    // The step in x at which the topics sample the curves they graph.
    static constexpr double curveStep = 0.01;
    static constexpr qint32 answerColour = 0x000000FF;
    // A graph shown as a choice: blue, its shading grey and see-through.
    static constexpr qint32 choiceColour = 0x00FF0000;
    static constexpr qint32 choiceShadeColour = 0x00323232;
    static constexpr int shadeAlpha = 50;
    // The side label stands this far right of the plane, level with its top.
    static constexpr int sideLabelGap = 204;

    using Drawing = std::function<void(MGeometryGraph&)>;

    MGraphQuestionPlanes();
    ~MGraphQuestionPlanes();
    MGraphQuestionPlanes(const MGraphQuestionPlanes&) = delete;
    MGraphQuestionPlanes& operator=(const MGraphQuestionPlanes&) = delete;

    // -8..8 both ways, 2880 square, no name: the work plane of most topics.
    static MPlaneKey workKey();
    // The same window, 1872 square: a plane shown as a choice or an answer.
    static MPlaneKey choiceKey();

    // The blank plane the student draws on.
    std::unique_ptr<MGeometryGraph> workPlane(const MPlaneKey& key = workKey());
    std::unique_ptr<MGeometryGraph> choicePlane(const MPlaneKey& key = choiceKey());
    // The answer overlay on a plane equal to the key's work plane.
    std::unique_ptr<MGeometryGraph> answerOverlay(const Drawing& draw, const MPlaneKey& key = workKey(),
                                                  const MOverlayColours& colours = MOverlayColours());

    // A plane whose window is fitted to one question: built, not cached.
    static std::unique_ptr<MGeometryGraph> builtPlane(const MPlaneKey& key);
    // Turns a plane into an overlay: the drawing is added, recoloured as
    // asked (alpha kept), and the plane's own children are deleted.
    static std::unique_ptr<MGeometryGraph> overlayOn(std::unique_ptr<MGeometryGraph> plane,
                                                     const Drawing& draw,
                                                     const MOverlayColours& colours = MOverlayColours());
    // Appends the label of a plane of the size: anchored at
    // (size/2 + 204, size/2) from the plane's centre, no direction, no name,
    // no alignment flags.
    static MLabel* appendSideLabel(MShape& plane, const MMathList& text, int size);
    // A math item that takes the plane over, for a choice.
    static MMathObject choiceItem(std::unique_ptr<MGeometryGraph> plane);

private:
    MPlaneCache m_cache;
};
