#pragma once

// Drawing units and text metrics. Every printable object measures and draws
// itself in one integer unit system: 1440 units per inch at zoom 1, x to the
// right and y upward. This file holds the painter set-up that establishes those
// units, the rectangle conversions, the one routine through which all text is
// drawn and measured, the symbol characters of the math layout, two small vector
// shapes, the blank-margin scan of rendered images, and the font variants and
// metrics from which every layout derives its spacing.

#include <QFont>
#include <QRgb>
#include <QString>
#include <QTransform>

class QImage;
class QPainter;
class QPen;
class CRect;
class CSize;
class MExtent;
class QTextLayout;

// Window (0, 0, 144000, -144000) on a viewport of 100 inches of the device at the
// given zoom; antialiasing on, pen colour from 0x00BBGGRR, transparent background.
void setUpPainterForZoom(QPainter* painter, int colour, double zoom);

// Rectangle conversions between the painter's viewport (device) and window
// (drawing units), in place, rounded half away from zero.
void deviceToLogicalRect(QPainter* painter, CRect& rect);
void logicalToDeviceRect(QPainter* painter, CRect& rect);
// Device size of (0, 0, cx, cy), as absolute widths.
void logicalToDeviceSize(QPainter* painter, CSize& size);

// Draws (unless measureOnly) and measures text with its baseline's left end at
// position, advancing position[0] by the width when drawing. Heights come from
// the pixel size by fixed ratios, only the width from the glyphs. A null or
// inactive painter measures with the font alone. Blanks, which leave no ink,
// are measured but not drawn.
MExtent* drawOrMeasureText(MExtent* result, QPainter* painter, const QFont& font, const QString& text,
                           int position[2], bool measureOnly);

// Pieces of text drawn one after another, such as the text of an expression
// tree. While a run is open on a painter, the pieces drawn on it by
// drawOrMeasureText share one flip of the painter's transform instead of one
// each, which a PDF painter writes out as one change of state rather than one
// per piece. Only text may be drawn on the painter while the run is open,
// unless a Pause is held around the other drawing. A run opened while another
// is open on the thread, or on an inactive painter, does nothing.
class MTextRun
{
public:
    // Puts the painter back as it was before the open run on it, if any, for
    // drawing other than text; the run goes on when the pause ends. Runs
    // opened during the pause are runs of their own.
    class Pause
    {
    public:
        explicit Pause(QPainter* painter);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        MTextRun* m_paused = nullptr;
    };

    explicit MTextRun(QPainter* painter);
    ~MTextRun();
    MTextRun(const MTextRun&) = delete;
    MTextRun& operator=(const MTextRun&) = delete;

    // Draws the first line of a layout upright with its baseline's left end
    // at position, in the painter's open run when it has one.
    static void drawUpright(QPainter* painter, const QTextLayout& layout, const int position[2]);
    // The same ink as drawUpright, filled as outlines: nothing of it goes
    // into the text of a PDF page.
    static void fillUprightOutlines(QPainter* painter, const QTextLayout& layout, const int position[2]);

private:
    // The painter's transform before it was flipped for text.
    struct Flip
    {
        QTransform transform;
        bool enabled = false;
        bool applied = false;
    };
    static void paintUpright(QPainter* painter, const QTextLayout& layout, const int position[2],
                             bool outlines);
    static void flip(QPainter* painter, Flip& flip);
    static void unflip(QPainter* painter, Flip& flip);

    // Null unless this run is the thread's open run.
    QPainter* m_painter = nullptr;
    Flip m_flip;
};

// The symbols of a layout: the classic Symbol-font code points (the window,
// printing, PDF) or Unicode characters from "Times New Roman" (the pictures
// the online export makes). A drawing that wants Unicode symbols makes its
// layouts inside a scope of its own; the scope holds for the thread that opened
// it until it ends, so layouts on every other thread, the window painting while
// an export draws among them, keep the classic symbols.
class MUnicodeSymbolsScope
{
public:
    explicit MUnicodeSymbolsScope(bool unicode = true);
    ~MUnicodeSymbolsScope();
    MUnicodeSymbolsScope(const MUnicodeSymbolsScope&) = delete;
    MUnicodeSymbolsScope& operator=(const MUnicodeSymbolsScope&) = delete;

private:
    bool m_previous;
};

// Whether the layouts this thread makes now draw Unicode symbols.
bool unicodeSymbols();
// What a node's layout cache holds when the extent in it was laid out with this
// thread's symbols (classic or Unicode) in the notation of the thread's open
// scope (MNotation.h); an empty cache holds 0.
int layoutCacheMark();
// Whether a cached extent of that mark serves a layout made now. An extent
// serves only a layout in the notation it was laid out in. A classic layout
// takes only a classic extent, and replaces one that Unicode symbols left, so
// the window never lays out with the export's extents. A Unicode layout takes
// a classic or Unicode extent, as the online pictures always have, and fills
// only a cache that holds no extent of its notation.
bool layoutCacheServes(int mark);

// One character for a symbol code of the math layout: the Unicode character in
// a layout with Unicode symbols, else the classic Symbol-font code point; "?"
// for an unknown code.
QString symbolCharacter(int code);
// The Unicode character that a code point of the Symbol font shows (0xB4 is
// the multiplication sign); other characters are their own.
QChar unicodeOfSymbolCodePoint(QChar c);

// An angle bracket beside content of the given extent.
MExtent* drawOrMeasureAngleBracket(MExtent* result, const MExtent& content, bool opening, QPainter* painter,
                                   int position[2], const QFont& font, bool measureOnly);

// Corner points of the radical sign in a box of that size, from its lower left corner.
void radicalSignPoints(int height, int width, CSize* p1, CSize* p2, CSize* p3, CSize* p4, CSize* p5);

// Blank rows at the top and bottom and blank columns at the left and right of
// an image, where blank means every pixel equals background.
void findImageMargins(const QImage& image, int* top, int* bottom, int* left, int* right, QRgb background);

// True when the family begins with "Symbol" (case-sensitive).
bool isSymbolFont(const QFont& font);

// Font variants; px is the pixel size in drawing units.
QFont uprightFont(const QFont& font);
QFont italicFont(const QFont& font);
QFont symbolFont(const QFont& font, QFont::Style style);
QFont smallSymbolFont();
QFont scriptFont(const QFont& font);
QFont scaledFont(const QFont& font, int num, int den);

// Metrics.
int fontPixelSize(const QFont& font);
int textHeight(const QFont& font);
int mathAxisHeight(const QFont& font);
int ruleWidth(const QFont& font);
QPen rulePen(QPainter* painter, const QFont& font);
int superscriptRaise(const QFont& font);
int scriptShift(const QFont& font);
int numeratorRaise(QPainter* painter, const QFont& font);
int denominatorDrop(QPainter* painter, const QFont& font);
int superscriptDrop(QPainter* painter, const QFont& font);
int fontDepth(QPainter* painter, const QFont& font);
int xWidth(QPainter* painter, const QFont& font);
int emWidth(QPainter* painter, const QFont& font);
int spaceWidth(QPainter* painter, const QFont& font);
int halfLetterHeight(QPainter* painter, const QFont& font);

// Italic corrections, as parts of unit (the width of a blank in the italic font).
// The letter may also be a variable symbol code: 1 pi, 2 theta, 3 infinity.
int italicSpaceBefore(int unit, char letter);
int italicSpaceAfter(int unit, char letter);
