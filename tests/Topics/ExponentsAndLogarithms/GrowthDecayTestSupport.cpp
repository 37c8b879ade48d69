#include "Topics/ExponentsAndLogarithms/GrowthDecayTestSupport.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include <QAbstractButton>
#include <QGroupBox>
#include <QWidget>

#include <gtest/gtest.h>

#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"

namespace {

// The template as a pattern: the format's fields become wildcards, every
// other character stands for itself.
std::string patternOf(const std::string& format, const char* intro)
{
    std::string out;
    bool introUsed = intro == nullptr;
    for (size_t k = 0; k < format.size(); ++k) {
        if (format.compare(k, 5, "%.*lf") == 0) {
            out += "[0-9]+(\\.[0-9]+)?";
            k += 4;
        } else if (format.compare(k, 2, "%s") == 0) {
            out += introUsed ? std::string(".+?") : patternOf(intro, nullptr);
            introUsed = true;
            ++k;
        } else if (format.compare(k, 2, "%d") == 0) {
            out += "[0-9]+";
            ++k;
        } else if (format.compare(k, 2, "%%") == 0) {
            out += "%";
            ++k;
        } else {
            const char c = format[k];
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
                out += '\\';
            out += c;
        }
    }
    return out;
}

} // namespace

void expectControlTexts(const QWidget& dialog, const std::pair<const char*, const char*>* texts, size_t count)
{
    for (size_t k = 0; k < count; ++k) {
        const QString name = QString::fromLatin1(texts[k].first);
        const QString expected = QString::fromUtf8(texts[k].second);
        if (const auto* button = dialog.findChild<QAbstractButton*>(name))
            EXPECT_EQ(button->text(), expected) << texts[k].first;
        else if (const auto* group = dialog.findChild<QGroupBox*>(name))
            EXPECT_EQ(group->title(), expected) << texts[k].first;
        else
            ADD_FAILURE() << "no control " << texts[k].first;
    }
}

void expectFilledTemplate(const std::string& text, const char* format, const char* intro)
{
    const std::regex pattern(patternOf(format, intro));
    EXPECT_TRUE(std::regex_match(text, pattern)) << text << "\n  is not\n" << format;
}

std::string groupedNumber(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string digits = buffer;
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string rest = point == std::string::npos ? "" : digits.substr(point);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), ",");
    return whole + rest;
}

const MGeometryGraph* planeIn(const MShape* shape)
{
    if (!shape)
        return nullptr;
    if (const auto* plane = dynamic_cast<const MGeometryGraph*>(shape))
        return plane;
    for (int k = 0; k < shape->count(); ++k) {
        if (const auto* plane = dynamic_cast<const MGeometryGraph*>(shape->elementAt(k)))
            return plane;
    }
    return nullptr;
}
