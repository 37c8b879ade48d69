#pragma once

// Symbols on a PDF page. The Symbol font shows its signs at Latin-1 code
// points (the multiplication sign at 0xB4, an acute accent in Unicode), and a
// PDF keeps the code points drawn as the page's text: copied, searched or read
// aloud, 3 × 4 would come out as "3 ´ 4". On a PDF device the signs that the
// text font also has are therefore drawn from the text font as their Unicode
// characters, each centred in the advance of the Symbol glyph, so that the
// layout stays as measured and the text taken from the page is right.

#include "Common/ObjectModel/MTextMetricsCache.h"

class QFont;
class QPainter;
class QString;

// Draws text of the Symbol font's record at position (its baseline's left
// end) when the painter paints a PDF and some character of it is one of those
// signs; false, with nothing drawn, otherwise. The cache is not asked for
// other fonts, so the record stays valid.
bool drawSymbolTextForPdf(QPainter* painter, MTextMetricsCache& cache, MTextMetricsCache::FontRecord& symbols,
                          const QString& text, const int position[2]);

// On a PDF page, writes text of the font at position into the page's text
// without ink, for a sign that is drawn as lines (the radical); nothing on
// other devices.
void writePdfTextWithoutInk(QPainter* painter, const QFont& font, const QString& text, const int position[2]);
