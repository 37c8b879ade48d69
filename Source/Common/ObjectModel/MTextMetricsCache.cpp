#include "Common/ObjectModel/MTextMetricsCache.h"

#include <algorithm>
#include <atomic>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QTextLayout>
#include <QThread>

namespace {

// Whether this thread's cache is to be emptied when the application ends:
// unknown yet, arranged, or not the application's thread.
enum class EndOfApplication : int8_t { unknown, arranged, otherThread };

thread_local EndOfApplication endOfApplication = EndOfApplication::unknown;

// Goes up whenever the fonts installed on the system change; every cache made
// under an older count is emptied before it is used again.
std::atomic<int32_t> fontsGeneration{0};

// Widths and lines shaped before fonts were installed or removed may no longer
// be those the font database gives; the application tells when that happens.
void watchFontDatabase(QCoreApplication* application)
{
    static std::atomic<QCoreApplication*> watched{nullptr};
    auto* gui = qobject_cast<QGuiApplication*>(application);
    if (!gui || watched.exchange(application) == application)
        return;
    QObject::connect(gui, &QGuiApplication::fontDatabaseChanged,
                     [] { fontsGeneration.fetch_add(1, std::memory_order_relaxed); });
}

void emptyAtEndOfApplication()
{
    MTextMetricsCache::forThisThread().clear();
    endOfApplication = EndOfApplication::unknown;
}

// Post routines run once, on the application's thread, while the application
// object still exists; a later application on the same thread arranges again.
void arrangeEmptyingAtEnd()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    watchFontDatabase(application);
    if (application->thread() != QThread::currentThread()) {
        endOfApplication = EndOfApplication::otherThread;
        return;
    }
    qAddPostRoutine(emptyAtEndOfApplication);
    endOfApplication = EndOfApplication::arranged;
}

// A painter fills in every attribute that a font leaves unset (weight, letter
// spacing, stretch, hinting...) from its device's font: a widget's own font or
// the application font. Font metrics do not, so a bold widget would draw text
// wider than it was measured. Marking every attribute as set makes the font
// that is drawn the font that was measured, on any device.
QFont settledFont(const QFont& font)
{
    QFont copy(font);
    copy.resolve(QFont::AllPropertiesResolved);
    return copy;
}

} // namespace

size_t MTextMetricsCache::KeyHash::operator()(const Key& key) const
{
    return size_t(qHash(key.font, uint(key.dpi)));
}

bool MTextMetricsCache::canKeep(const QFont& font, const QPaintDevice* device)
{
    return device || font.pixelSize() > 0;
}

MTextMetricsCache::FontRecord& MTextMetricsCache::record(const QFont& font, QPaintDevice* device)
{
    const int32_t dpi = device ? int32_t(device->logicalDpiY()) : 0;
    for (size_t i = 0; i < m_recent.size() && m_recent[i]; ++i) {
        FontRecord* recent = m_recent[i];
        if (recent->dpi == dpi && recent->font == font) {
            std::move_backward(m_recent.begin(), m_recent.begin() + i, m_recent.begin() + i + 1);
            m_recent[0] = recent;
            return *recent;
        }
    }
    Key key{font, dpi};
    auto found = m_records.find(key);
    if (found == m_records.end()) {
        if (int32_t(m_records.size()) >= maxFonts)
            clear();
        auto made = std::make_unique<FontRecord>();
        made->font = font;
        made->dpi = dpi;
        // A painter turns the font it is given into the device's font in the
        // same way; making that font once keeps its font engine loaded.
        made->deviceFont = device ? QFont(settledFont(font), device) : settledFont(font);
        made->symbol = font.family().startsWith(QLatin1String("Symbol"), Qt::CaseSensitive);
        made->characterWidths.fill(-1);
        found = m_records.emplace(std::move(key), std::move(made)).first;
    }
    FontRecord* record = found->second.get();
    std::move_backward(m_recent.begin(), m_recent.end() - 1, m_recent.end());
    m_recent[0] = record;
    return *record;
}

int32_t MTextMetricsCache::width(FontRecord& record, const QString& text)
{
    const bool character = text.size() == 1 && text.at(0).unicode() < record.characterWidths.size();
    if (character) {
        const int32_t known = record.characterWidths[text.at(0).unicode()];
        if (known >= 0)
            return known;
    } else {
        const auto found = record.widths.constFind(text);
        if (found != record.widths.constEnd())
            return found.value();
        if (record.widths.size() >= maxTextsPerFont)
            record.widths.clear();
    }
    const int32_t advance = int32_t(QFontMetrics(record.deviceFont).horizontalAdvance(text));
    if (character && advance >= 0)
        record.characterWidths[text.at(0).unicode()] = advance;
    else if (!character)
        record.widths.insert(text, advance);
    return advance;
}

const QTextLayout& MTextMetricsCache::line(FontRecord& record, const QString& text)
{
    const auto found = record.lines.constFind(text);
    if (found != record.lines.constEnd())
        return *found.value();
    if (record.lines.size() >= maxTextsPerFont)
        record.lines.clear();
    // The painter's own text drawing lays the text out in one line without
    // wrapping, from left to right unless the text says otherwise.
    auto layout = std::make_shared<QTextLayout>(text, record.deviceFont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine first = layout->createLine();
    if (first.isValid())
        first.setPosition(QPointF(0, 0));
    layout->endLayout();
    record.lines.insert(text, layout);
    return *layout;
}

QFont MTextMetricsCache::variant(const QFont& base, int32_t key,
                                 QFont (*make)(const QFont& base, int32_t key))
{
    if (base.pixelSize() <= 0)
        return make(base, key);
    // Equal fonts may still differ in which attributes they set, which a
    // painter fills in from its device; both must match.
    for (const Variant& slot : m_variants) {
        if (slot.key == key && slot.base == base && slot.base.resolve() == base.resolve())
            return slot.made;
    }
    Variant& slot = m_variants[size_t(m_nextVariant)];
    m_nextVariant = (m_nextVariant + 1) % variantSlots;
    slot.key = key;
    slot.base = base;
    slot.made = make(base, key);
    return slot.made;
}

int32_t MTextMetricsCache::lineCount() const
{
    int32_t count = 0;
    for (const auto& entry : m_records)
        count += int32_t(entry.second->lines.size());
    return count;
}

int32_t MTextMetricsCache::textCount() const
{
    int32_t count = 0;
    for (const auto& entry : m_records) {
        count += int32_t(entry.second->widths.size());
        for (const int32_t width : entry.second->characterWidths)
            count += width >= 0 ? 1 : 0;
    }
    return count;
}

void MTextMetricsCache::clear()
{
    m_recent = {};
    m_records.clear();
    m_variants = {};
    m_nextVariant = 0;
}

MTextMetricsCache& MTextMetricsCache::forThisThread()
{
    thread_local MTextMetricsCache cache;
    if (endOfApplication == EndOfApplication::unknown)
        arrangeEmptyingAtEnd();
    const int32_t generation = fontsGeneration.load(std::memory_order_relaxed);
    if (cache.m_fontsGeneration != generation) {
        cache.clear();
        cache.m_fontsGeneration = generation;
    }
    return cache;
}
