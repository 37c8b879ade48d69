#pragma once

// Keeping a top-level window on its screen. A geometry stored on a larger
// screen, or at another screen scale, or the window's designed size on a
// small screen, would otherwise open the window with its edges, title bar or
// buttons out of reach.

class QRect;
class QWidget;

// The rectangle shrunk to the available area where it is larger, then moved
// as little as needed to lie inside it.
QRect fitWithin(const QRect& frame, const QRect& available);

// Fits a normal (not maximised, not full screen) window, frame included,
// into the available area of the screen it is on.
void fitWindowToScreen(QWidget& window);
