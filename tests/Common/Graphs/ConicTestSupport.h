#pragma once

// Helpers of the conic tests: expressions and pairs from text, checks of exact
// values, and a plane painted into a picture to look for the curve's ink.

#include <cmath>
#include <string>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Printable/MPoint.h"

namespace conictest {

inline MExpression ex(const char* text)
{
    return MExpression(text);
}

inline MExpression ex(int value)
{
    return MExpression(value);
}

inline MOrderedPair pair(const char* x, const char* y)
{
    return MOrderedPair(ex(x), ex(y));
}

inline void expectPair(const MOrderedPair& actual, const char* x, const char* y)
{
    EXPECT_TRUE(actual.x() == ex(x) && actual.y() == ex(y)) << actual.description().constData();
}

inline void expectEqual(const MExpression& actual, const char* expected)
{
    EXPECT_TRUE(actual == ex(expected)) << actual.toPlainText().constData() << " vs " << expected;
}

inline ::testing::AssertionResult pairIs(const MOrderedPair& pair, const char* x, const char* y)
{
    if (pair.x() == ex(x) && pair.y() == ex(y))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << pair.description().constData() << " is not (" << x << ", " << y << ")";
}

// The LaTeX form, which shows how the equation is written.
inline std::string text(const MEquation& equation)
{
    return equation.mathText(0).constData();
}

inline std::string text(const MOrderedPair& pair)
{
    return pair.description().constData();
}

// The value, or NaN when it has none, so that a missing value fails a check.
inline double valueOf(const MExpression& value)
{
    double out = std::nan("");
    evaluate(value, &out, 0, 0.0);
    return out;
}

struct Picture
{
    QImage image;
    double scale = 0.0; // pixels per drawing unit
    double half = 0.0;  // half the picture in drawing units
};

// The plane drawn with its centre at the picture's centre, 96 dots per inch;
// the picture is saved to the file for looking at.
inline Picture render(const MGeometryGraph& graph, const QString& file)
{
    Picture picture;
    const int pixels = 360;
    picture.image = QImage(pixels, pixels, QImage::Format_ARGB32);
    picture.image.setDotsPerMeterX(3780);
    picture.image.setDotsPerMeterY(3780);
    picture.image.fill(Qt::white);
    picture.scale = picture.image.logicalDpiX() / 1440.0;
    picture.half = pixels / picture.scale / 2.0;
    QPainter painter(&picture.image);
    setUpPainterForZoom(&painter, 0, 1.0);
    painter.translate(picture.half, -picture.half);
    graph.draw(&painter, 0, 0);
    painter.end();
    picture.image.save(file);
    return picture;
}

// Blue conic ink within two pixels of the graph point.
inline bool blueInkAt(const Picture& picture, const MGeometryGraph& graph, double x, double y)
{
    const MPoint at = graph.toDrawingPoint(MPoint(x, y));
    const int px = static_cast<int>(std::lround((at.x + picture.half) * picture.scale));
    const int py = static_cast<int>(std::lround((picture.half - at.y) * picture.scale));
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (!picture.image.valid(px + dx, py + dy))
                continue;
            const QColor c = picture.image.pixelColor(px + dx, py + dy);
            if (c.blue() > 180 && c.red() < 120 && c.green() < 120)
                return true;
        }
    }
    return false;
}

} // namespace conictest
