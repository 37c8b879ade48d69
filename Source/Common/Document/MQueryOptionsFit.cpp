// The one-time fitting of an options dialog to its first samples: the dialog
// grows, within nine tenths of the screen, so that as many samples as fit show
// whole, and stays within the screen.

#include <algorithm>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "Common/Document/MQueryOptions.h"
#include "Common/Document/MSamplePreview.h"

namespace {

// How many samples to show whole: the first k whose stack reaches the
// viewport's height, or one fewer when growing to it would not fit.
int samplesToShow(const QSize sizes[5], int viewportHeight, int roomH)
{
    for (int k = 1; k <= 4; ++k) {
        if (sizes[k].height() < viewportHeight)
            continue;
        if (k == 1)
            return 1;
        return sizes[k].height() - viewportHeight <= roomH ? k : k - 1;
    }
    return 4;
}

} // namespace

void MQueryOptions::fitToSamples()
{
    adjustSizeOnce();
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    if (!area || !m_preview)
        return;
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins m(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                     frame.bottom() - inner.bottom());
    QScreen* screen = this->screen();
    const QRect avail = screen ? screen->availableVirtualGeometry() : QRect(0, 0, 1024, 768);
    const int maxW = avail.width() * 9 / 10 - m.left() - m.right();
    const int maxH = std::min(avail.height() * 9 / 10 - m.top() - m.bottom(), height() * 13 / 10);
    const int roomW = std::max(0, maxW - width());
    const int roomH = std::max(0, maxH - height());
    const int extraW = std::max(0, sizeHint().width() - width());
    const int extraH = std::max(0, sizeHint().height() - height());
    const QSize vp = area->viewport()->size();
    QSize s[5];
    for (int k = 1; k <= 4; ++k)
        s[k] = m_preview->sizeForCount(k);
    const int shown = samplesToShow(s, vp.height(), roomH);
    int needW = std::max(0, s[shown].width() - vp.width());
    const int needH = std::max(0, s[shown].height() - vp.height());
    int dW = needW + extraW;
    int dH = std::max(extraH, needH);
    if (s[4].width() - (vp.width() + needW) <= 25 && s[4].width() > vp.width() + needW &&
        roomW >= s[4].width() + extraW - vp.width()) {
        dW = s[4].width() + extraW - vp.width();
        needW = s[4].width() - vp.width();
    }
    QScrollBar* bar = area->horizontalScrollBar();
    if (dW < roomW && bar && bar->isVisible() && vp.width() + dW >= s[4].width())
        dH = std::max(0, std::max(extraH, needH) - bar->height());
    const int newW = std::min(maxW, width() + dW);
    const int newH = std::min(maxH, height() + dH);
    if ((dW < 1 && dH < 1) || (newW <= width() && newH <= height()))
        return;
    QRect target(0, 0, std::max(width(), newW), std::max(height(), newH));
    if (QWidget* owner = parentWidget())
        target.moveCenter(owner->frameGeometry().center());
    else
        target.moveCenter(avail.center());
    target.moveTop(std::max(target.top(), avail.top() + m.top()));
    target.moveLeft(std::max(target.left(), avail.left() + m.left()));
    if (target.bottom() + m.bottom() > avail.bottom())
        target.moveBottom(avail.bottom() - m.bottom());
    if (target.right() + m.right() > avail.right())
        target.moveRight(avail.right() - m.right());
    resize(target.size());
    move(target.topLeft() - QPoint(m.left(), m.top()));
}
