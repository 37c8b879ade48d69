#pragma once

// A proxy of the application style that draws small icons at a larger size; the
// custom-question editor sets it on its insert-math menus.

#include <QProxyStyle>

class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MBiggerIconProxyStyle(int iconSize);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    int iconSize() const { return m_iconSize; }

private:
    qint32 m_iconSize;
};

// The one instance with icon size 32, built before main.
MBiggerIconProxyStyle& biggerIconProxyStyle();
