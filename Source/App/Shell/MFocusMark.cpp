#include "App/Shell/MFocusMark.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QPalette>
#include <QWidget>

MFocusMark::MFocusMark(const QList<QWidget*>& widgets, QObject* parent) : QObject(parent)
{
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        widget->installEventFilter(this);
        if (!m_frame) {
            m_frame = new QFocusFrame(widget->parentWidget());
            // The style paints the ring in the window text colour; the
            // selection colour reads as "this has the focus" in every theme.
            QPalette colours = m_frame->palette();
            colours.setColor(QPalette::WindowText, colours.color(QPalette::Active, QPalette::Highlight));
            m_frame->setPalette(colours);
        }
    }
}

QWidget* MFocusMark::markedWidget() const
{
    return m_frame ? m_frame->widget() : nullptr;
}

bool MFocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (m_frame && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        auto* widget = static_cast<QWidget*>(watched);
        // A context menu borrows the focus for a moment: the ring stays.
        if (event->type() == QEvent::FocusIn)
            m_frame->setWidget(widget);
        else if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                 m_frame->widget() == widget)
            m_frame->setWidget(nullptr);
    }
    return QObject::eventFilter(watched, event);
}
