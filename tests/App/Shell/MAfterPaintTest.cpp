// A step run once a widget has been painted: after the widget's own paint, or
// after the paint of what shows in its place when the widget has nothing on
// the screen, and after the wait when nothing is painted at all.

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "App/Shell/EventCounter.h"
#include "App/Shell/MAfterPaint.h"

namespace {

// A window with a scroll area and its contents, as the main window holds its
// page view, and an empty widget beside them.
struct ScrollWindow
{
    ScrollWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        auto* area = new QScrollArea;
        contents = new QWidget;
        contents->setMinimumSize(400, 1200);
        area->setWidget(contents);
        layout->addWidget(area);
        empty = new QWidget;
        empty->setFixedHeight(0);
        layout->addWidget(empty);
        window.resize(600, 400);
    }
    QWidget window;
    QWidget* contents = nullptr;
    QWidget* empty = nullptr;
};

// The event loop runs until ran is set, for ten seconds at most.
void waitFor(const bool& ran)
{
    QElapsedTimer waited;
    waited.start();
    while (!ran && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void paintNow(ScrollWindow& w)
{
    EventCounter paints(QEvent::Paint);
    w.contents->installEventFilter(&paints);
    w.window.show();
    QElapsedTimer waited;
    waited.start();
    while (paints.count == 0 && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    w.contents->removeEventFilter(&paints);
}

// The wait is a minute: a step that runs is run by a paint. A widget on the
// screen has been painted when its step runs, also one that was painted before
// the step was asked for; a hidden or empty widget has its step follow the
// window's paint.
TEST(AfterPaintTest, StepFollowsThePaintOfTheWidgetOrOfItsPlace)
{
    struct Case
    {
        const char* name;
        std::function<QWidget*(ScrollWindow&)> before; // returns the widget watched
        bool paintedItself;
    };
    const std::vector<Case> cases{
        {"contents of a scroll area", [](ScrollWindow& w) { return w.contents; }, true},
        {"contents painted before the step was asked for",
         [](ScrollWindow& w) {
             paintNow(w);
             return w.contents;
         },
         true},
        {"hidden contents",
         [](ScrollWindow& w) {
             w.contents->hide();
             return w.contents;
         },
         false},
        {"empty widget", [](ScrollWindow& w) { return w.empty; }, false},
    };
    for (const Case& c : cases) {
        ScrollWindow w;
        QWidget* watched = c.before(w);
        EventCounter paints(QEvent::Paint);
        watched->installEventFilter(&paints);
        bool ran = false;
        int paintsAtStep = -1;
        runAfterNextPaint(
            watched,
            [&]() {
                ran = true;
                paintsAtStep = paints.count;
            },
            60000);
        w.window.show();
        waitFor(ran);
        watched->removeEventFilter(&paints);
        EXPECT_TRUE(ran) << c.name;
        if (c.paintedItself)
            EXPECT_GE(paintsAtStep, 1) << c.name;
        else
            EXPECT_EQ(paintsAtStep, 0) << c.name;
    }
}

// A window never shown is never painted: its step runs after the wait. A
// widget deleted first drops its step.
TEST(AfterPaintTest, StepWithoutPaintRunsAfterTheWaitAndGoesWithItsWidget)
{
    ScrollWindow w;
    bool ran = false;
    QElapsedTimer waited;
    waited.start();
    runAfterNextPaint(
        w.contents, [&]() { ran = true; }, 100);
    waitFor(ran);
    EXPECT_TRUE(ran);
    EXPECT_GE(waited.elapsed(), 90);

    auto doomed = std::make_unique<ScrollWindow>();
    bool dropped = true;
    runAfterNextPaint(
        doomed->contents, [&]() { dropped = false; }, 20);
    doomed->window.show();
    doomed.reset();
    waited.restart();
    while (waited.elapsed() < 200)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(dropped);
}

} // namespace
