#include "App/CustomQuestions/MBiggerIconProxyStyle.h"

#include "App/CustomQuestions/MCustomQuestionOptions.h"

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
// Built before main in this order: the editor's insert-menu table, then the style.
const QHash<QString, QString>& tableBuiltBeforeMain = insertMenuEntries();
const MBiggerIconProxyStyle& builtBeforeMain = biggerIconProxyStyle();
} // namespace
