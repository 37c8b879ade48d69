// The sizes of the parts of an expression question that stay the same while
// its content does (see MExpQuestion::PartSizes): each is measured once and
// kept while the question is being painted for the worksheet.

#include <QPainter>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"

namespace {

MExtent measureList(QPainter* painter, MMathList& list)
{
    MExtent extent;
    int position[2] = {0, 0};
    list.render(extent, painter, position, true);
    return extent;
}

// The kept size in slot when its mark serves this thread's symbols, else
// measure()'s, kept (with the mark) when the question keeps its sizes.
template <typename Size, typename Measure> Size keptSize(bool inUse, int& mark, Size& slot, Measure measure)
{
    if (inUse && layoutCacheServes(mark))
        return slot;
    const Size size = measure();
    if (inUse) {
        slot = size;
        mark = layoutCacheMark();
    }
    return size;
}

bool boundsOf(const MShape& shape, int& left, int& top)
{
    int right = 0;
    int bottom = 0;
    return shape.getBounds(0, 0, &left, &right, &bottom, &top, false);
}

} // namespace

MExtent MExpQuestion::bodySize(QPainter* painter)
{
    return keptSize(m_partsInUse, m_parts.bodyMark, m_parts.body, [&] { return measureList(painter, body); });
}

MExtent MExpQuestion::graphSize(QPainter* painter, int position[2])
{
    return keptSize(m_partsInUse, m_parts.graphMark, m_parts.graph, [&] {
        MExtent extent;
        graph->render(extent, painter, position, true);
        return extent;
    });
}

MExtent MExpQuestion::numberLineSize(QPainter* painter, int position[2])
{
    return keptSize(m_partsInUse, m_parts.numberLineMark, m_parts.numberLine, [&] {
        MExtent extent;
        numberLine->render(extent, painter, position, true);
        return extent;
    });
}

CSize MExpQuestion::workFigureSize()
{
    return keptSize(m_partsInUse, m_parts.workFigureMark, m_parts.workFigure, [&] {
        MShape combined;
        combined.addCopyOf(*workShape);
        if (answerShape)
            combined.addCopyOf(*answerShape);
        return combined.extent();
    });
}

// Without the answer the work figure stands where it stands in the combined
// figure: moved right when the answer figure reaches further left and down
// when it reaches higher.
void MExpQuestion::workFigureOffset(int& dx, int& dy)
{
    if (m_partsInUse && layoutCacheServes(m_parts.workOffsetMark)) {
        dx = m_parts.workDx;
        dy = m_parts.workDy;
        return;
    }
    dx = 0;
    dy = 0;
    int workLeft = 0;
    int workTop = 0;
    int answerLeft = 0;
    int answerTop = 0;
    if (answerShape && boundsOf(*workShape, workLeft, workTop) &&
        boundsOf(*answerShape, answerLeft, answerTop)) {
        if (answerLeft < workLeft)
            dx = workLeft - answerLeft;
        if (answerTop > workTop)
            dy = answerTop - workTop;
    }
    if (m_partsInUse) {
        m_parts.workDx = dx;
        m_parts.workDy = dy;
        m_parts.workOffsetMark = layoutCacheMark();
    }
}

CSize MExpQuestion::choiceFigureSize()
{
    return keptSize(m_partsInUse, m_parts.choiceFigureMark, m_parts.choiceFigure,
                    [&] { return multipleChoiceShape->extent(); });
}

// The answer-key entry is measured on every page that the key reaches, so its
// answer's size is kept whether or not a question is being painted.
MExtent MExpQuestion::answerSize(QPainter* painter, const MMathList& answer)
{
    if (m_parts.answerList == &answer && layoutCacheServes(m_parts.answerMark))
        return m_parts.answer;
    MMathList copy(answer);
    m_parts.answer = measureList(painter, copy);
    m_parts.answerList = &answer;
    m_parts.answerMark = layoutCacheMark();
    return m_parts.answer;
}
