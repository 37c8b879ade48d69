// The sizes of the parts of an expression question that stay the same while
// its content does (see MExpQuestion::PartSizes): each is measured once and
// kept while the question is being painted for the worksheet.

#include <QPainter>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MLineGraph.h"

namespace {

MExtent measureList(QPainter* painter, MMathList& list)
{
    MExtent extent;
    int position[2] = {0, 0};
    list.render(extent, painter, position, true);
    return extent;
}

// The kept size in slot when it is valid, else measure()'s, kept when the
// question keeps its sizes.
template <typename Size, typename Measure>
Size keptSize(bool inUse, bool& valid, Size& slot, Measure measure)
{
    if (inUse && valid)
        return slot;
    const Size size = measure();
    if (inUse) {
        slot = size;
        valid = true;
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
    return keptSize(m_partsInUse, m_parts.bodyValid, m_parts.body, [&] { return measureList(painter, body); });
}

MExtent MExpQuestion::graphSize(QPainter* painter, int position[2])
{
    return keptSize(m_partsInUse, m_parts.graphValid, m_parts.graph, [&] {
        MExtent extent;
        graph->render(extent, painter, position, true);
        return extent;
    });
}

MExtent MExpQuestion::numberLineSize(QPainter* painter, int position[2])
{
    return keptSize(m_partsInUse, m_parts.numberLineValid, m_parts.numberLine, [&] {
        MExtent extent;
        numberLine->render(extent, painter, position, true);
        return extent;
    });
}

CSize MExpQuestion::workFigureSize()
{
    return keptSize(m_partsInUse, m_parts.workFigureValid, m_parts.workFigure, [&] {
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
    if (m_partsInUse && m_parts.workOffsetValid) {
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
        m_parts.workOffsetValid = true;
    }
}

CSize MExpQuestion::choiceFigureSize()
{
    return keptSize(m_partsInUse, m_parts.choiceFigureValid, m_parts.choiceFigure,
                    [&] { return multipleChoiceShape->extent(); });
}

// The answer-key entry is measured on every page that the key reaches, so its
// answer's size is kept whether or not a question is being painted.
MExtent MExpQuestion::answerSize(QPainter* painter, const MMathList& answer)
{
    if (m_parts.answerList == &answer)
        return m_parts.answer;
    MMathList copy(answer);
    m_parts.answer = measureList(painter, copy);
    m_parts.answerList = &answer;
    return m_parts.answer;
}
