#pragma once

// A ring drawn around whichever of a few widgets holds the keyboard focus.
// Item views have no focus frame of their own in most styles (and show no
// focused row while none is current), so a teacher moving with Tab could not
// tell which list the arrow keys and Return act on.

#include <QList>
#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

class MFocusMark : public QObject
{
public:
    // The ring is a child of the widget's parent and is deleted with it.
    explicit MFocusMark(const QList<QWidget*>& widgets, QObject* parent = nullptr);

    // The widget the ring is drawn around; null while none of them has the focus.
    QWidget* markedWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QFocusFrame> m_frame;
};
