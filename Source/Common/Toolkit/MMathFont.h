#pragma once

// The shared math font from which the renders of numbers, variables, terms and
// expressions start when they are given no font.

class QFont;

// "Times New Roman" at pixel size 240 drawing units, created once.
const QFont& defaultMathFont();
