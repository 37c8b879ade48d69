#pragma once

// The one math font from which the renders of numbers, variables, terms and
// expressions start when they are given no font.

class QFont;
class QString;

// "Times New Roman" at pixel size 240 drawing units (12 points), prefer-quality
// style strategy, normal weight, upright. Each thread gets its own QFont
// object, made on its first call and kept by the application's font cache, so
// generator threads never share a font with the GUI thread. Callers that need
// another size copy it.
const QFont& defaultMathFont();

// The names of the set QFont::StyleStrategy bits, for the log, joined by "| "
// (0x41 gives "PreferDefault| PreferQuality").
QString styleStrategyText(int flags);
