#include "App/CustomQuestions/MBiggerIconProxyStyle.h"

MBiggerIconProxyStyle::MBiggerIconProxyStyle(int iconSize) : QProxyStyle(), m_iconSize(iconSize) {}

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

MBiggerIconProxyStyle& biggerIconProxyStyle()
{
    static MBiggerIconProxyStyle style(32);
    return style;
}

namespace {
const MBiggerIconProxyStyle& builtBeforeMain = biggerIconProxyStyle();
}
