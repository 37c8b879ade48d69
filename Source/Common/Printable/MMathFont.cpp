#include "Common/Printable/MMathFont.h"

#include <QFont>
#include <QString>

#include "Common/Context/MAppContext.h"

namespace {

QFont makeMathFont()
{
    QFont font(QStringLiteral("Times New Roman"), -1, -1, false);
    font.setPixelSize(240);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

} // namespace

const QFont& defaultMathFont()
{
    // The cache keeps the font at a fixed address until it is cleared, so the
    // thread's later calls need neither the lock nor a comparison; a clear
    // (shut-down) changes the generation and the font is asked for again.
    thread_local const QFont* font = nullptr;
    thread_local int generation = -1;
    MThreadFontCache& cache = appContext().fontCache;
    const int current = cache.generation();
    if (!font || generation != current) {
        font = &cache.fontForCurrentThread(makeMathFont());
        generation = current;
    }
    return *font;
}

QString styleStrategyText(int flags)
{
    struct Bit
    {
        int value;
        const char* text;
    };
    static const Bit bits[] = {
        {0x1, "| PreferDefault"},    {0x2, "| PreferBitmap"},       {0x4, "| PreferDevice"},
        {0x8, "| PreferOutline"},    {0x10, "| ForceOutline"},      {0x100, "| NoAntialias"},
        {0x80, "| PreferAntialias"}, {0x200, "| OpenGLCompatible"}, {0x8000, "| NoFontMerging"},
        {0x20, "| PreferMatch"},     {0x40, "| PreferQuality"},     {0x400, "| ForceIntegerMetrics"},
    };
    QString text;
    for (const Bit& bit : bits) {
        if (flags & bit.value)
            text += QLatin1String(bit.text);
    }
    return text.isEmpty() ? text : text.mid(2);
}
