#include "Common/Document/MSamplePreview.h"

#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MExtent.h"

MQuestionWidget::MQuestionWidget(QWidget* parent, double zoom) : QWidget(parent), m_zoom(zoom) {}

void MQuestionWidget::setQuestion(MQuestion* question)
{
    m_question = question;
    m_size = QSize();
    if (m_question) {
        QPixmap scratch(5, 5);
        QPainter painter(&scratch);
        setUpPainterForZoom(&painter, 0, m_zoom);
        CSize size = m_question->paintQuestion(&painter, CSize(0, 0), true, true, false);
        logicalToDeviceSize(&painter, size);
        m_size = QSize(size.cx + 8, size.cy + 8);
    }
    updateGeometry();
    update();
}

QSize MQuestionWidget::sizeHint() const
{
    return m_size.isValid() ? m_size : QSize(0, 0);
}

void MQuestionWidget::paintEvent(QPaintEvent*)
{
    if (!m_question)
        return;
    QPainter painter(this);
    setUpPainterForZoom(&painter, 0, m_zoom);
    painter.setViewport(painter.viewport().translated(4, 4));
    m_question->paintQuestion(&painter, CSize(0, 0), false, true, false);
}

MPreviewWidget::MPreviewWidget(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void MPreviewWidget::addWidget(MQuestionWidget* widget)
{
    m_layout->addWidget(widget);
    m_widgets.push_back(widget);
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
    int height = 0;
    const int shown = std::min(n, count());
    for (int i = 0; i < shown; ++i) {
        const QSize hint = m_widgets[static_cast<size_t>(i)]->sizeHint();
        width = std::max(width, hint.width());
        height += hint.height();
    }
    if (shown > 1)
        height += (shown - 1) * m_layout->spacing();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}
