#include "App/Shell/MAfterPaint.h"

#include <utility>
#include <vector>

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Watches one widget for its next paint event and then queues the step once.
// A widget with nothing on the screen (hidden, or out of view) gets no paint
// event, so the widgets around it, up to its window, are watched too: while
// the widget has nothing on the screen, their paint serves. (They are painted
// before it in the same pass, so a widget on the screen waits for its own.)
class PaintWatcher : public QObject
{
public:
    PaintWatcher(QWidget* widget, std::function<void()> step, int waitMs)
        : QObject(widget), m_widget(widget), m_step(std::move(step))
    {
        for (QWidget* watched = widget; watched;
             watched = watched->isWindow() ? nullptr : watched->parentWidget()) {
            watched->installEventFilter(this);
            m_watched.emplace_back(watched);
        }
        // A widget painted before this watcher came is painted again, so the
        // next paint is sure to come once its window is on the screen.
        widget->update();
        m_wait.setSingleShot(true);
        connect(&m_wait, &QTimer::timeout, this, &PaintWatcher::finish);
        m_wait.start(waitMs);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done &&
            (watched == m_widget || m_widget->visibleRegion().isEmpty())) {
            // The paint is still under way: the step waits for the next turn
            // of the event loop, after the painted area has been flushed.
            QTimer::singleShot(0, this, &PaintWatcher::finish);
            m_done = true;
        }
        return false;
    }

private:
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_wait.stop();
        for (const QPointer<QWidget>& watched : m_watched) {
            if (watched)
                watched->removeEventFilter(this);
        }
        deleteLater();
        // The step may delete the widget and this watcher with it.
        const std::function<void()> step = std::move(m_step);
        step();
    }

    QWidget* m_widget;
    std::vector<QPointer<QWidget>> m_watched;
    std::function<void()> m_step;
    QTimer m_wait;
    bool m_done = false;
    bool m_finished = false;
};

} // namespace

void runAfterNextPaint(QWidget* widget, std::function<void()> step, int waitMs)
{
    new PaintWatcher(widget, std::move(step), waitMs);
}
