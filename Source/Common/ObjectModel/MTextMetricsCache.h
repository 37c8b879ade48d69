#pragma once

// Remembered text advances. Measuring a piece of text shapes it with the font
// engine, and the math layout measures and draws the same few pieces (digits,
// letters, signs, a blank) in the same few fonts again and again, each time
// through a font object made afresh, so every piece would look the font
// engine up and shape the text anew. The cache keeps, per font and device
// resolution, the advance of each text measured and the shaped line of each
// text drawn.
//
// Each thread has a cache of its own (questions are measured on worker
// threads), so no lock is taken. A cache holds at most maxFonts fonts and,
// for each, maxTextsPerFont texts and lines besides the widths of single
// characters; a full table is emptied and filled again.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <QFont>
#include <QHash>
#include <QString>

class QPaintDevice;
class QTextLayout;

class MTextMetricsCache
{
public:
    static constexpr int32_t maxFonts = 64;
    static constexpr int32_t maxTextsPerFont = 512;
    // Single characters below this code are kept apart from the other texts.
    static constexpr int32_t characterCodes = 128;

    // What is known of one font on devices of one resolution.
    struct FontRecord
    {
        QFont font;
        int32_t dpi = 0;
        // The font as a painter on the device uses it, with every attribute
        // marked as set so that the device's own font adds nothing.
        QFont deviceFont;
        bool symbol = false;
        // Single ASCII characters, the most measured texts, by code; -1 when
        // not measured yet. Longer texts are in widths.
        std::array<int32_t, characterCodes> characterWidths;
        QHash<QString, int32_t> widths;
        QHash<QString, std::shared_ptr<const QTextLayout>> lines;
    };

    MTextMetricsCache() = default;
    MTextMetricsCache(const MTextMetricsCache&) = delete;
    MTextMetricsCache& operator=(const MTextMetricsCache&) = delete;

    // True when a font is measured the same on any device and without one, so
    // that it may be kept: a font sized in points without a device depends on
    // a resolution the font carries and does not show.
    static bool canKeep(const QFont& font, const QPaintDevice* device);

    // The record of font on device (null: measured with the font alone), made
    // when missing. The reference holds until the next call of record().
    FontRecord& record(const QFont& font, QPaintDevice* device);

    // Advance of text in the record's font, as QFontMetrics gives it.
    int32_t width(FontRecord& record, const QString& text);

    // Text laid out as one line in the record's device font, its first line
    // at (0, 0). Drawing the line draws what QPainter::drawText draws with
    // that font, without shaping the text again.
    const QTextLayout& line(FontRecord& record, const QString& text);

    // The font that make makes from base for key (a variant such as the
    // symbol, italic or script font of base), kept among the last few made,
    // so that asking again gives the very same font object, which the look-up
    // of its record recognises at once. key tells the variants apart and
    // holds everything make depends on besides base. A base sized in points
    // carries a resolution of its own and is passed to make every time.
    QFont variant(const QFont& base, int32_t key, QFont (*make)(const QFont& base, int32_t key));

    int32_t fontCount() const { return int32_t(m_records.size()); }
    // Widths and lines held, over all fonts.
    int32_t textCount() const;
    int32_t lineCount() const;
    void clear();

    // The calling thread's cache. It is emptied when the fonts installed on
    // the system change, and on the application's thread when the application
    // ends, as fonts must not outlive it.
    static MTextMetricsCache& forThisThread();

private:
    struct Key
    {
        QFont font;
        int32_t dpi;
        bool operator==(const Key& other) const { return dpi == other.dpi && font == other.font; }
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    struct Variant
    {
        int32_t key = -1;
        QFont base;
        QFont made;
    };
    static constexpr int32_t variantSlots = 16;
    static constexpr int32_t recentRecords = 4;

    std::unordered_map<Key, std::unique_ptr<FontRecord>, KeyHash> m_records;
    // The records asked for last, the latest first, looked at before the table.
    std::array<FontRecord*, recentRecords> m_recent{};
    std::array<Variant, variantSlots> m_variants;
    int32_t m_nextVariant = 0;
    int32_t m_fontsGeneration = 0;
};
