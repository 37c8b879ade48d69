#pragma once

#include "Common/ObjectModel/CString.h"

// The math text of a figure notation's text form, as the notations of figures
// in a text line carry it: "[measure of angle C]" is "m\angle C" in LaTeX
// and "m/_C" in AsciiMath, "[triangle QRP]" "\triangle QRP" and "/_\ QRP";
// likewise angles, arcs, circles, lines, rays and segments. Any other text
// (a figure's own manual-edit text) comes back unchanged.
CString figureNotationMath(int notation, const CString& form);
