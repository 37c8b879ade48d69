#include "Common/Toolkit/MMathFont.h"

#include <QFont>

const QFont& defaultMathFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(240);
        return f;
    }();
    return font;
}
