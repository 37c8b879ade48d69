#include "App/Shell/MAfterPaint.h"

#include <utility>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches one widget for its next paint event and then queues the step once.
class PaintWatcher : public QObject
{
public:
    PaintWatcher(QWidget* widget, std::function<void()> step, int waitMs)
        : QObject(widget), m_widget(widget), m_step(std::move(step))
    {
        widget->installEventFilter(this);
        m_wait.setSingleShot(true);
        connect(&m_wait, &QTimer::timeout, this, &PaintWatcher::finish);
        m_wait.start(waitMs);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint && !m_done) {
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
        m_widget->removeEventFilter(this);
        deleteLater();
        // The step may delete the widget and this watcher with it.
        const std::function<void()> step = std::move(m_step);
        step();
    }

    QWidget* m_widget;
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
