#pragma once

// Shows one math list with padding, an alignment and a background colour: the
// preview of the directions editor.

#include <QColor>
#include <QWidget>

#include "Common/Expression/MMathList.h"

class MMathListWidget : public QWidget
{
    Q_OBJECT

public:
    // Placement flags (the widget's own values, not Qt's alignment).
    enum Placement {
        AlignLeft = 0x1,
        AlignRight = 0x2,
        AlignHCentre = 0x4,
        AlignTop = 0x8,
        AlignBottom = 0x20,
        AlignVCentre = 0x40,
    };

    explicit MMathListWidget(QWidget* parent = nullptr);
    ~MMathListWidget() override;

    QSize sizeHint() const override;
    const MMathList& mathList() const { return list; }
    int alignmentFlags() const { return alignment; }
    int paddingPixels() const { return padding; }
    int zoomPercent() const { return zoom; }
    QRgb background() const { return backgroundColor; }

public slots:
    void setList(MMathList newList);
    void setAlignment(int flags);
    void setBackgroundColor(QRgb colour);
    void setZoom(int percent);
    void setPadding(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb backgroundColor = 0xFFFFFFFF;
    int padding = 4;
    int alignment = AlignLeft | AlignTop;
    int zoom = 100;
    MMathList list;
};
