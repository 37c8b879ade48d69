#pragma once

// The worksheet heading on the cut-off top strip of a page: the preview of the
// heading editor. The strip is as wide as the open worksheet's paper.

#include <QFrame>

class MHeading;

class MHeadingWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MHeadingWidget(QWidget* parent = nullptr);
    ~MHeadingWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    MHeading* shownHeading() const { return heading; }

public slots:
    // Not owned; null shows the empty strip.
    void setHeading(MHeading* newHeading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MHeading* heading = nullptr;
};
