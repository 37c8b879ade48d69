// The one-time fitting of an options dialog to its first samples: the dialog
// grows, within nine tenths of the screen, so that as many samples as fit show
// whole, and stays within the screen. A form taller than the screen scrolls
// its options.

#include <algorithm>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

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

// The scroll area of the options: it asks for the whole of its options, so
// that a form that fits the screen looks as it was drawn, but it can shrink to
// a few lines; its width always leaves room for the vertical scroll bar, so
// that the options never scroll sideways.
class MOptionsScrollArea : public QScrollArea
{
public:
    explicit MOptionsScrollArea(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("optionsPane"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override
    {
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return QSize(content.width() + barWidth(), content.height());
    }
    QSize minimumSizeHint() const override
    {
        const int content = widget() ? widget()->minimumSizeHint().width() : 0;
        return QSize(content + barWidth(), 4 * fontMetrics().height());
    }

private:
    int barWidth() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }
};

} // namespace

void MQueryOptions::makeOptionsScrollable()
{
    auto* pane = findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_LeftPane"));
    if (!pane || pane->count() < 2)
        return;
    auto* area = new MOptionsScrollArea(this);
    auto* content = new QWidget(area);
    content->setObjectName(QStringLiteral("optionsContents"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    // The first row holds the number of questions and the buttons: it stays.
    while (pane->count() > 1) {
        const int stretch = pane->stretch(1);
        QLayoutItem* item = pane->takeAt(1);
        if (QWidget* widget = item->widget()) {
            delete item;
            column->addWidget(widget, stretch);
        } else if (QLayout* layout = item->layout()) {
            column->addLayout(layout, stretch);
        } else {
            column->addItem(item);
        }
    }
    area->setWidget(content);
    pane->addWidget(area, 1);
}

QRect MQueryOptions::availableGeometry() const
{
    if (m_available.isValid())
        return m_available;
    QScreen* screen = this->screen();
    return screen ? screen->availableVirtualGeometry() : QRect(0, 0, 1024, 768);
}

QMargins MQueryOptions::frameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

void MQueryOptions::keepWithinAvailableGeometry()
{
    const QRect avail = availableGeometry();
    const QMargins m = frameMargins();
    const QSize most(avail.width() - m.left() - m.right(), avail.height() - m.top() - m.bottom());
    if (width() <= most.width() && height() <= most.height())
        return;
    resize(size().boundedTo(most).expandedTo(minimumSize()));
    QRect target = frameGeometry();
    target.moveTop(std::min(target.top(), avail.bottom() - target.height() + 1));
    target.moveLeft(std::min(target.left(), avail.right() - target.width() + 1));
    target.moveTop(std::max(target.top(), avail.top()));
    target.moveLeft(std::max(target.left(), avail.left()));
    move(target.topLeft());
}

void MQueryOptions::fitToSamples()
{
    adjustSizeOnce();
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    if (!area || !m_preview)
        return;
    const QMargins m = frameMargins();
    const QRect avail = availableGeometry();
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
