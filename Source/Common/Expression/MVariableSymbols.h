#pragma once

// The symbol codes a variable may carry in place of a Latin letter (pi, theta,
// infinity, the Greek letters and a few marks), with their names in the math
// source syntax, their LaTeX and AsciiMath texts and the glyphs drawn for them.
// Every letter code outside 1 to 31 is the character itself.

#include <QString>

#include "Common/ObjectModel/CString.h"

enum VariableSymbol : char {
    symbolPi = 1,
    symbolTheta = 2,
    symbolInfinity = 3,
    symbolAlpha = 4,
    symbolBeta = 5,
    symbolGamma = 6,
    symbolDelta = 7,
    symbolEpsilon = 8,
    symbolZeta = 9,
    symbolEta = 10,
    symbolIota = 11,
    symbolKappa = 12,
    symbolLambda = 13,
    symbolMu = 14,
    symbolNu = 15,
    symbolXi = 16,
    symbolOmicron = 17,
    symbolRho = 18,
    symbolSigma = 19,
    symbolTau = 20,
    symbolUpsilon = 21,
    symbolPhi = 22,
    symbolChi = 23,
    symbolPsi = 24,
    symbolOmega = 25,
    symbolBlank = 26,
    symbolDegrees = 27,
    symbolEllipsis = 28,
    symbolRaisedEllipsis = 29,
    symbolCapitalDelta = 30,
    symbolBox = 31
};

// How a symbol's glyph is drawn.
enum class SymbolDrawing {
    italicLetter, // not a symbol: the character in the italic text font
    upright,      // the symbol font, normal style
    slanted,      // the symbol font, italic style
    raised,       // upright, baseline raised (the centred ellipsis)
    box           // a drawn rounded square, no glyph
};

// True for the codes 1 to 31.
bool isSymbolCode(char code);

// The name in the math source syntax ("PI", "THETA", ...); "?" outside 1 to 31.
CString symbolUpperCaseName(char code);

// The symbol code whose name equals the text in any letter case; 0 when none.
char symbolCodeFromName(const CString& name);

// LaTeX (notation other than 1) or AsciiMath (notation 1) text of a symbol; the
// character itself for any other code.
CString symbolMathText(char code, int notation);

// The glyph drawn for a code: the symbol-table character of codes 1 to 30, "?"
// for the box, the character itself for any other code.
QString symbolGlyphText(char code);

SymbolDrawing symbolDrawing(char code);
