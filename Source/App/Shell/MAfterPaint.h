#pragma once

// Runs a step once a widget has been painted: the step is queued behind the
// paint, so what was painted reaches the screen before the step starts. The
// window uses it to show itself before it reads a large worksheet. The widget
// is asked for a paint, so one painted already is painted again; a widget with
// nothing on the screen (hidden, or out of view) has its step follow the paint
// of the widgets around it. A widget that is not painted within the wait (its
// window never exposed, e.g. kept minimised) gets its step all the same; a
// widget deleted first drops it.

#include <functional>

class QWidget;

void runAfterNextPaint(QWidget* widget, std::function<void()> step, int waitMs = 1500);
