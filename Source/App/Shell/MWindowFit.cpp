#include "App/Shell/MWindowFit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

// Before a window is first shown its frame is unknown; this much is kept for a
// title bar, which must stay on the screen for the window to be moved.
const QMargins kUnknownFrame(0, 32, 0, 0);

} // namespace

QRect fitWithin(const QRect& frame, const QRect& available)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

void fitWindowToScreen(QWidget& window)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect geometry = window.geometry();
    QScreen* screen = QGuiApplication::screenAt(geometry.center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QRect frameGeometry = window.frameGeometry();
    QMargins frame(geometry.left() - frameGeometry.left(), geometry.top() - frameGeometry.top(),
                   frameGeometry.right() - geometry.right(), frameGeometry.bottom() - geometry.bottom());
    if (frame.isNull() && !window.isVisible())
        frame = kUnknownFrame;
    const QRect fitted = fitWithin(geometry + frame, screen->availableGeometry()) - frame;
    if (fitted != geometry)
        window.setGeometry(fitted);
}
