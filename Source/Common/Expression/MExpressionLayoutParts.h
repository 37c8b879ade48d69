#pragma once

// Small pieces shared by the function and calculus layouts
// (MExpressionLayoutFunctions.cpp, MExpressionLayoutCalculus.cpp): text runs,
// blank gaps, child measurement and the guard against damaged nodes. Internal
// to the expression layout.

#include <QString>

#include "Common/ObjectModel/MExtent.h"

class MExpression;
class QFont;
class QPainter;

namespace layoutparts {

// Text drawn (unless measureOnly) or measured at position; drawing advances it.
MExtent text(QPainter* painter, const QFont& font, const QString& text, int position[2], bool measureOnly);
// Text measured only.
MExtent textSize(QPainter* painter, const QFont& font, const QString& text);
// Blank width inside a layout: the extent grows and, when drawing, the
// position moves along.
void gap(MExtent& extent, int position[2], int width, bool measureOnly);
// The node measured at a zero position with no flags but bracketed.
MExtent measured(MExpression& node, QPainter* painter, const QFont& font, bool bracketed);
// The node drawn or measured at position with no flags but bracketed.
MExtent place(MExpression& node, QPainter* painter, int position[2], const QFont& font, bool bracketed,
              bool measureOnly);
// At least count children, none of them missing: a node read from a damaged
// file may lack what its kind needs.
bool hasChildren(const MExpression& node, int count);
// What a node that cannot be laid out shows.
MExtent illegal(QPainter* painter, int position[2], const QFont& font, bool measureOnly);
bool canPaint(QPainter* painter);

} // namespace layoutparts
