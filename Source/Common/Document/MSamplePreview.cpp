#include "Common/Document/MSamplePreview.h"

#include <algorithm>

#include <QPainter>
#include <QPoint>
#include <QVBoxLayout>

#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Toolkit/MDrawingHelpers.h"
#include "Common/Document/MGeneratorSettings.h"

MQuestionWidget::MQuestionWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MQuestionWidget::setQuestion(MQuestion* question)
{
    if (question == m_question)
        return;
    m_question = question;
    measure();
}

void MQuestionWidget::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    measure();
}

void MQuestionWidget::measure()
{
    // The rectangle of the rendered picture, not the measured extent: an
    // answer drawn above its question's top and the overhang of italic
    // letters lie outside the extent.
    m_drawnRect = m_question ? m_question->renderToImage(m_zoom, false) : QRect(0, 0, 0, 0);
    updateGeometry();
}

QSize MQuestionWidget::sizeHint() const
{
    return m_drawnRect.size().expandedTo(QSize(0, 0));
}

void MQuestionWidget::paintEvent(QPaintEvent*)
{
    if (!m_question)
        return;
    const MNotationScope shown(preferenceNotation());
    QPainter painter(this);
    setUpPainterForZoom(&painter, 0, m_zoom / 100.0);
    QPoint origin(-m_drawnRect.left(), -m_drawnRect.top());
    deviceToLogicalPoint(&painter, origin);
    m_question->paintQuestion(&painter, CSize(origin.x(), origin.y()), false, true, false);
}

MPreviewWidget::MPreviewWidget(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(10, 10, 10, 10);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::white));
    setPalette(palette);
}

void MPreviewWidget::addWidget(MQuestionWidget* widget)
{
    if (!widget || std::find(m_widgets.begin(), m_widgets.end(), widget) != m_widgets.end())
        return;
    m_widgets.push_back(widget);
    m_layout->addWidget(widget);
}

void MPreviewWidget::setQuestion(int index, MQuestion* question)
{
    if (MQuestionWidget* widget = widgetAt(index))
        widget->setQuestion(question);
}

MQuestionWidget* MPreviewWidget::widgetAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_widgets[static_cast<size_t>(index)];
}

QSize MPreviewWidget::sizeForCount(int n) const
{
    const QMargins margins = m_layout->contentsMargins();
    int width = 0;
    int height = margins.top();
    const int shown = std::min(n, count());
    for (int i = 0; i < shown; ++i) {
        const QSize hint = m_widgets[static_cast<size_t>(i)]->sizeHint();
        width = std::max(width, hint.width());
        height += hint.height() + (i > 0 ? m_layout->spacing() : 0);
    }
    // The bottom margin belongs to the whole stack only.
    if (n >= count())
        height += margins.bottom();
    return QSize(width + margins.left() + margins.right(), height);
}
