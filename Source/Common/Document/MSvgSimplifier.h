#pragma once

// Makes an SVG drawing smaller without changing what it shows, for the
// pictures of the online platform. The drawing's painter writes a group for
// every change of pen or brush, each repeating every presentation attribute;
// the simplifier drops what a group inherits anyway or what is the SVG
// default (the table of MSvgAttributeDefaults), unwraps groups left without
// attributes, merges neighbouring groups that carry the same attributes,
// removes empty groups, the title and description, and writes the result
// without indentation, each element's attributes sorted by name, so that equal
// drawings give equal bytes in every run of the program.

#include <QByteArray>

// The input unchanged when it is not well-formed XML.
QByteArray simplifySvg(const QByteArray& svg);
