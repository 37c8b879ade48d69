#include "Common/Toolkit/MFigureNotation.h"

#include "Common/Geometry/MBezierFigure.h"
#include "Common/Geometry/MCircle.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MDrawingHelpers.h"

namespace {

constexpr int kLeftBaseline = 0x11;
constexpr int kRightBaseline = 0x12;
constexpr int kSignPen = 0x2200;
constexpr int kSignWidth = 8;
// The in-text alignment that puts the figure's y = 0 on the baseline.
constexpr int kOnBaseline = 3;

const char* const kAnglePrefix = "[angle ";
const char* const kAngleMeasurePrefix = "[measure of angle ";
const char* const kArcPrefix = "[arc ";
const char* const kArcMeasurePrefix = "[measure of arc ";
const char* const kArcLengthPrefix = "[length of arc ";
const char* const kCirclePrefix = "[circle ";
const char* const kTrianglePrefix = "[triangle ";
const char* const kLinePrefix = "[line ";
const char* const kRayPrefix = "[ray ";
const char* const kSegmentPrefix = "[segment ";
const char* const kSegmentMeasurePrefix = "[measure of segment ";
const char* const kCongruence = "[is congruent to]";

MMathList italicText(const CString& text)
{
    MMathList list{MMathObject(text)};
    list.setItalic(true);
    return list;
}

MLabel* italicLabel(const CString& text, double x, int flags)
{
    return new MLabel(italicText(text), MPoint(x, 0), flags, CString());
}

CString textForm(const char* prefix, const CString& name)
{
    return CString(prefix) + name + "]";
}

// Takes the figure into a one-item list, with its text form.
MMathList figureList(MShape* figure, const CString& form)
{
    figure->setName(CString());
    if (!form.isEmpty())
        figure->setManualEdit(form);
    figure->setAlignmentMode(kOnBaseline);
    MMathList list;
    list.appendShape(figure);
    return list;
}

void styleSign(MGeometryElement& sign)
{
    sign.style().setStyle(kSignPen);
    sign.style().setWidth(kSignWidth);
}

bool equalsIgnoringCase(const CString& text, const char* other)
{
    CString a(text);
    CString b(other);
    a.makeUpper();
    b.makeUpper();
    return a == b;
}

} // namespace

MMathList angleNotation(const CString& name, bool measure)
{
    auto* figure = new MShape(CString());
    auto* sign = new MSimplePolyLine(CString());
    sign->addPoint(140, 7);
    sign->addPoint(0, 7);
    sign->addPoint(120, 137);
    styleSign(*sign);
    figure->addElement(sign);
    figure->addElement(italicLabel(name, 155, kLeftBaseline));
    if (measure)
        figure->addElement(italicLabel("m", -10, kRightBaseline));
    return figureList(figure, textForm(measure ? kAngleMeasurePrefix : kAnglePrefix, name));
}

namespace {

MMathList angleEquationWithText(const CString& name, const CString& valueText, bool measure)
{
    MMathList list = angleNotation(name, measure);
    list.append(MMathObject(MFancyText(" = ", 0, 12, symbolFamily(), 0)));
    list.append(MMathObject(valueText));
    return list;
}

} // namespace

MMathList angleMeasureEquation(const CString& name, double value, bool measure, bool degreeSign)
{
    return angleEquationWithText(name, degreeText(value, degreeSign), measure);
}

MMathList angleMeasureEquationText(char letter, const CString& valueText, bool measure)
{
    return angleEquationWithText(CString(letter), valueText, measure);
}

MMathList angleMeasureEquationForLetter(char letter, double value, bool measure, bool degreeSign)
{
    return angleMeasureEquation(CString(letter), value, measure, degreeSign);
}

MMathList arcNotation(const CString& name, const CString& prefix)
{
    MMathList nameList = italicText(name);
    const MExtent ink = nameList.inkExtent();
    const int w = ink.width();
    const int a = ink.height() - ink.descent();
    const MPoint start(0, a + 32);
    const MPoint end(w + 20, a + 32);
    const MPoint apex((w + 20) / 2, a + 87);
    // Control points 60 % of the way from each end toward the apex.
    const MPoint c1((8 * start.x + 12 * apex.x) / 20, (8 * start.y + 12 * apex.y) / 20);
    const MPoint c2((8 * end.x + 12 * apex.x) / 20, (8 * end.y + 12 * apex.y) / 20);
    auto* figure = new MBezierFigure(CString());
    figure->addCubic(start, c1, c2, end);
    if (!prefix.isEmpty())
        figure->addElement(italicLabel(prefix, -10, kRightBaseline));
    figure->addElement(new MLabel(nameList, MPoint(0, 0), kLeftBaseline, CString()));
    const char* form = kArcPrefix;
    if (equalsIgnoringCase(prefix, "M"))
        form = kArcMeasurePrefix;
    else if (equalsIgnoringCase(prefix, "L"))
        form = kArcLengthPrefix;
    return figureList(figure, textForm(form, name));
}

MMathList circleNotation(const CString& name)
{
    auto* figure = new MCircle(-79, 83, 75, CString());
    figure->style().setWidth(kSignWidth);
    figure->applyStyleToChildren();
    auto* dot = new MPointElement(-79, 83, CString());
    dot->style().setWidth(12);
    figure->addElement(dot);
    figure->addElement(italicLabel(name, 0, kLeftBaseline));
    return figureList(figure, textForm(kCirclePrefix, name));
}

MMathList triangleNotation(const CString& name)
{
    auto* figure = new MShape(CString());
    auto* sign = new MSimplePolygon(false, CString());
    sign->addPoint(0, 7);
    sign->addPoint(70, 157);
    sign->addPoint(140, 7);
    styleSign(*sign);
    figure->addElement(sign);
    figure->addElement(italicLabel(name, 155, kLeftBaseline));
    return figureList(figure, textForm(kTrianglePrefix, name));
}

namespace {

MMathList barNotation(const CString& name, bool endArrow, bool startArrow, const char* prefix)
{
    MMathList list = overbarNotation(italicText(name), endArrow, startArrow);
    if (MShape* figure = list.singleShape()) {
        figure->setName(CString());
        figure->setManualEdit(textForm(prefix, name));
    }
    return list;
}

} // namespace

MMathList lineNotation(const CString& name)
{
    return barNotation(name, true, true, kLinePrefix);
}

MMathList rayNotation(const CString& name)
{
    return barNotation(name, true, false, kRayPrefix);
}

MMathList segmentNotation(const CString& name)
{
    return barNotation(name, false, false, kSegmentPrefix);
}

MMathObject segmentMeasureNotation(const CString& name)
{
    auto* figure = new MShape(CString());
    figure->addElement(italicLabel(name, 0, kLeftBaseline));
    figure->setManualEdit(textForm(kSegmentMeasurePrefix, name));
    figure->setAlignmentMode(kOnBaseline);
    return MMathObject(figure);
}

MMathObject congruenceSign()
{
    const CString sign(symbolCharacter(81).toUtf8().constData());
    const MMathObject run(MFancyText(sign, 0, 12, symbolFamily(), 0));
    auto* figure = new MShape(CString());
    figure->addElement(new MLabel(run, MPoint(0, 0), kLeftBaseline, CString()));
    figure->setAlignmentMode(kOnBaseline);
    return MMathObject(figure);
}

std::unique_ptr<MMathObject> figureNotationFromGroup(const CString& group)
{
    if (group == kCongruence)
        return std::make_unique<MMathObject>(congruenceSign());
    struct Form
    {
        const char* prefix;
        int which;
    };
    // Longer prefixes first where one begins another's text.
    static const Form forms[] = {
        {kAngleMeasurePrefix, 0}, {kAnglePrefix, 1},   {kArcMeasurePrefix, 2},      {kArcLengthPrefix, 3},
        {kArcPrefix, 4},          {kCirclePrefix, 5},  {kTrianglePrefix, 6},        {kLinePrefix, 7},
        {kRayPrefix, 8},          {kSegmentPrefix, 9}, {kSegmentMeasurePrefix, 10},
    };
    if (group.getLength() < 2 || group.getAt(group.getLength() - 1) != ']')
        return nullptr;
    for (const Form& form : forms) {
        const CString prefix(form.prefix);
        if (group.left(prefix.getLength()) != prefix)
            continue;
        CString name = group.mid(prefix.getLength(), group.getLength() - prefix.getLength() - 1);
        name.trim(" \t");
        if (name.isEmpty() || name.find('[') >= 0 || name.find(']') >= 0)
            return nullptr;
        MMathList list;
        switch (form.which) {
        case 0:
        case 1:
            list = angleNotation(name, form.which == 0);
            break;
        case 2:
            list = arcNotation(name, "m");
            break;
        case 3:
            list = arcNotation(name, "l");
            break;
        case 4:
            list = arcNotation(name, CString());
            break;
        case 5:
            list = circleNotation(name);
            break;
        case 6:
            list = triangleNotation(name);
            break;
        case 7:
            list = lineNotation(name);
            break;
        case 8:
            list = rayNotation(name);
            break;
        case 9:
            list = segmentNotation(name);
            break;
        default:
            return std::make_unique<MMathObject>(segmentMeasureNotation(name));
        }
        if (list.count() == 1)
            return std::make_unique<MMathObject>(*list.itemAt(0));
        return nullptr;
    }
    return nullptr;
}
