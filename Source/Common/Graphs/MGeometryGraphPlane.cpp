// Axes, grid and tick labels of the coordinate plane, and the choice of the
// "nice" tick step for an axis.

#include "Common/Graphs/MGeometryGraph.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include <QBuffer>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Geometry/MElementStyle.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Graphs/MRecentBuilds.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace {

constexpr double kMinimumSpacing = 170.0;
constexpr double kAxisOverhang = 170.0;
constexpr int kTickFontSize = -140;
// Bounds the decade and doubling searches, which would never end on an axis
// of no length.
constexpr int kSearchLimit = 64;

// A grey level divided by the line-weight factor, as one colour 0x00BBGGRR.
qint32 greyColour(double level)
{
    const qint32 c = std::clamp(roundToInt(level / MElementStyle::lineWeightFactor()), 0, 255);
    return c + 256 * c + 65536 * c;
}

MElementStyle solidPen(qint32 colour, qint32 width)
{
    MElementStyle pen;
    pen.setColor(colour, 255).setWidth(width).setStyle(0);
    return pen;
}

MExpression piOver(int denominator)
{
    const MExpression pi{MTerm(static_cast<char>(symbolPi), 1, 1)};
    return denominator == 1 ? pi : pi / MExpression(denominator);
}

double valueOf(const MExpression& e)
{
    double v = 0.0;
    return evaluate(e, &v, 0, 0.0) ? v : 0.0;
}

// The decimal value rounded to hundredths; 0 when the expression has no value.
MExpression approximated(const MExpression& e)
{
    double v = 0.0;
    if (!evaluate(e, &v, 0, 0.0))
        return MExpression(0);
    v = roundToMultiple(v, 0.01);
    if (isNearlyInteger(v, 4))
        return MExpression(roundToInt(v));
    return MExpression(v);
}

MMathList labelList(const MExpression& value, int kind)
{
    MMathList list{MMathObject(value)};
    if (kind == MGeometryGraph::labelDegrees)
        list.append(MMathObject("°"));
    list.setFontSize(kTickFontSize);
    return list;
}

// The text expression of the tick n steps from the origin.
MExpression tickValue(const MExpression& step, int n, int kind)
{
    MExpression e = step * MExpression(n);
    apply(e, MExpression::opSimplify);
    pullNumericDenominators(e, 0);
    return kind == MGeometryGraph::labelRadians ? e : approximated(e);
}

// The larger extent (width or height) of the two sample labels that decide
// how many ticks a label row skips: the negated step and the first tick.
int sampleLabelSize(const MExpression& step, int firstTick, int kind, bool widths)
{
    const MExpression negated = step.negated();
    MMathList a = labelList(kind == MGeometryGraph::labelRadians ? negated : approximated(negated), kind);
    MMathList b = labelList(tickValue(step, firstTick, kind), kind);
    const MExtent ea = a.measure(nullptr);
    const MExtent eb = b.measure(nullptr);
    return widths ? std::max(ea.width(), eb.width()) : std::max(ea.height(), eb.height());
}

// The planes this thread built last, each under what it was built from: the
// stored bytes of the empty plane, the build's arguments and the settings the
// build reads (line thickness, the thread's symbols). A plane built again from
// the same takes the built one's axes, grid and labels, which it shares.
using RecentPlanes = MRecentBuilds<MGeometryGraph>;

} // namespace

QByteArray MGeometryGraph::planeKey(std::initializer_list<int> arguments)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    serialize(ar);
    for (int argument : arguments)
        ar << qint32(argument);
    ar << MElementStyle::lineWeightFactor() << unicodeSymbols();
    if (!ar.close())
        return QByteArray();
    return buffer.data();
}

void MGeometryGraph::buildPlane(int axisNames, int grid, int equalScale, int tickLabels, int xKind, int yKind,
                                int integerSteps)
{
    // Many questions draw on the same plane: a plane without children built
    // as one built just before on this thread is a copy of it.
    QByteArray key;
    if (count() == 0)
        key = planeKey({axisNames, grid, equalScale, tickLabels, xKind, yKind, integerSteps});
    if (!key.isEmpty()) {
        if (const MGeometryGraph* built = RecentPlanes::ofThread().find(key)) {
            *this = *built;
            return;
        }
    }
    buildPlaneAnew(axisNames, grid, equalScale, tickLabels, xKind, yKind, integerSteps);
    if (!key.isEmpty())
        RecentPlanes::ofThread().add(std::move(key), *this);
}

void MGeometryGraph::buildPlaneAnew(int axisNames, int grid, int equalScale, int tickLabels, int xKind,
                                    int yKind, int integerSteps)
{
    m_xLabelKind = xKind;
    m_yLabelKind = yKind;
    m_xMajorStep = m_yMajorStep = m_xMinorStep = m_yMinorStep = -1.0;
    // An empty window has no scale; nothing sensible can be built on it.
    if (m_xMax <= m_xMin || m_yMax <= m_yMin || !(m_width > 0.0) || !(m_height > 0.0))
        return;
    if (equalScale) {
        const double sx = unitsPerX();
        const double sy = unitsPerY();
        if (sx > sy)
            m_width = (static_cast<double>(m_xMax) - m_xMin) * sy;
        else
            m_height = sx * (static_cast<double>(m_yMax) - m_yMin);
    }
    const double left = std::abs(static_cast<double>(m_xMin)) * unitsPerX();
    const double right = m_width - left;
    const double below = std::abs(static_cast<double>(m_yMin)) * unitsPerY();
    const double above = m_height - below;
    addAxes(left, right, below, above);
    if (axisNames)
        addAxisNames();
    if (grid)
        addGrid(left, right, below, above, integerSteps);
    if (tickLabels)
        addTickLabels(integerSteps);
    // Every copy of the plane (each choice drawn on it, each copy of such a
    // choice) holds these once.
    shareChildren();
}

void MGeometryGraph::addAxes(double left, double right, double below, double above)
{
    const MElementStyle axisPen = solidPen(0, 14);
    auto* xAxis = new MLineSegment(left > 0.0 ? -(left + kAxisOverhang) : 0.0, 0.0, right + kAxisOverhang,
                                   0.0, name() + CString(" X-Axis"));
    xAxis->addEndArrow(1.0, false);
    if (left > 0.0)
        xAxis->addStartArrow(1.0, false);
    xAxis->setElementStyle(axisPen);
    xAxis->applyStyleToChildren();
    insertAt(0, xAxis);

    auto* yAxis = new MLineSegment(0.0, below > 0.0 ? -(below + kAxisOverhang) : 0.0, 0.0,
                                   above + kAxisOverhang, name() + CString(" Y-Axis"));
    yAxis->addEndArrow(1.0, false);
    if (below > 0.0)
        yAxis->addStartArrow(1.0, false);
    yAxis->setElementStyle(axisPen);
    yAxis->applyStyleToChildren();
    insertAt(1, yAxis);
}

void MGeometryGraph::addAxisNames()
{
    auto* xAxis = dynamic_cast<MLineSegment*>(elementAt(0));
    auto* yAxis = dynamic_cast<MLineSegment*>(elementAt(1));
    if (!xAxis || !yAxis)
        return;
    const auto nameLabel = [](const CString& text) {
        const MFancyText run(text, 2, 8, CString("Times New Roman"), 0);
        return MLabel(MMathObject(run), MPoint(0.0, 0.0), MLabel::alignCentred, CString());
    };
    xAxis->addLabel(nameLabel(m_xAxisName), false, 1.0, 0.0, 40, name() + CString(" X-Axis Label"), false);
    // The width, not the height, sets the y-axis name's place along its axis.
    const double t = (m_width + 462.5) / (m_width + 500.0);
    yAxis->addLabel(nameLabel(m_yAxisName), false, t, 50.0, 40, name() + CString(" Y-Axis Label"), false);
}

bool MGeometryGraph::removeAxisNames()
{
    bool removed = false;
    for (int axis = 0; axis < 2 && axis < count(); ++axis) {
        auto* line = dynamic_cast<MLineSegment*>(elementAt(axis));
        if (!line)
            continue;
        // The name is the one label an axis carries.
        for (int i = line->count() - 1; i >= 0; --i) {
            if (dynamic_cast<const MLabel*>(line->elementAt(i))) {
                line->deleteAt(i);
                removed = true;
            }
        }
    }
    return removed;
}

void MGeometryGraph::scalePlane(double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    // A name's place holds its own reach from the axis, which scaling would
    // shrink while its text keeps its size.
    const bool named = removeAxisNames();
    scale(factor);
    setSize(m_height * factor, m_width * factor);
    if (named)
        addAxisNames();
}

void MGeometryGraph::addGrid(double left, double right, double below, double above, int integerSteps)
{
    MExpression xStep;
    MExpression yStep;
    const double sxStep =
        chooseTickStep(m_width, static_cast<double>(m_xMax) - m_xMin, xStep, m_xLabelKind, integerSteps);
    const double syStep =
        chooseTickStep(m_height, static_cast<double>(m_yMax) - m_yMin, yStep, m_yLabelKind, integerSteps);
    m_xMajorStep = sxStep > 1.0 ? sxStep : 1.0;
    m_yMajorStep = syStep > 1.0 ? syStep : 1.0;
    if (integerSteps == 0) {
        if (sxStep < 1.0)
            m_xMinorStep = sxStep;
        if (syStep < 1.0)
            m_yMinorStep = syStep;
    }
    const MElementStyle dark = solidPen(greyColour(100.0), 8);
    const MElementStyle light = solidPen(greyColour(210.0), 8);
    const auto penFor = [&](double v) { return isNearlyInteger(v, 400) ? dark : light; };
    if (sxStep > 0.0) {
        const int last = floorToInt(m_xMax / sxStep);
        for (int i = ceilToInt(m_xMin / sxStep); i <= last; ++i) {
            if (i == 0)
                continue;
            const double v = i * sxStep;
            const double px = v * unitsPerX();
            auto* line =
                new MSimpleLineSegment(px, -below, px, above, formatText("%s x = %g", name().constData(), v));
            line->setElementStyle(penFor(v));
            addElement(line);
        }
    }
    if (syStep > 0.0) {
        const int last = floorToInt(m_yMax / syStep);
        for (int j = ceilToInt(m_yMin / syStep); j <= last; ++j) {
            if (j == 0)
                continue;
            const double v = j * syStep;
            const double py = v * unitsPerY();
            auto* line =
                new MSimpleLineSegment(-left, py, right, py, formatText("%s y = %g", name().constData(), v));
            line->setElementStyle(penFor(v));
            addElement(line);
        }
    }
}

void MGeometryGraph::addTickLabels(int integerSteps)
{
    MExpression xStep;
    MExpression yStep;
    const double sxStep =
        chooseTickStep(m_width, static_cast<double>(m_xMax) - m_xMin, xStep, m_xLabelKind, integerSteps);
    const double syStep =
        chooseTickStep(m_height, static_cast<double>(m_yMax) - m_yMin, yStep, m_yLabelKind, integerSteps);
    if (sxStep > 0.0)
        addXTickLabels(xStep, sxStep);
    if (syStep > 0.0)
        addYTickLabels(yStep, syStep);
}

void MGeometryGraph::addXTickLabels(const MExpression& step, double stepValue)
{
    const int kind = m_xLabelKind;
    const int m = sampleLabelSize(step, ceilToInt(m_xMin / stepValue), kind, true);
    const double spacing = stepValue * unitsPerX();
    int k = 1;
    if (m + 80 > 2.0 * spacing)
        k = 4;
    else if (m + 60 > spacing)
        k = 2;
    const qint32 grey = greyColour(60.0);
    const int last = k * floorToInt(m_xMax / (k * stepValue));
    for (int i = k * ceilToInt(m_xMin / (k * stepValue)); i <= last; i += k) {
        if (i == 0)
            continue;
        const MExpression value = tickValue(step, i, kind);
        const CString labelName =
            formatText("%s x = %s Label", name().constData(), value.toPlainText().constData());
        auto* label = new MLabel(labelList(value, kind), MPoint(i * stepValue * unitsPerX(), -7.0),
                                 MLabel::alignCentreX | MLabel::alignTop, labelName);
        label->applyColor(grey, 255);
        addElement(label);
    }
}

void MGeometryGraph::addYTickLabels(const MExpression& step, double stepValue)
{
    const int kind = m_yLabelKind;
    const int m = sampleLabelSize(step, ceilToInt(m_yMin / stepValue), kind, false);
    const int k = m + 60 > stepValue * unitsPerY() ? 2 : 1;
    const qint32 grey = greyColour(60.0);
    const int last = k * floorToInt(m_yMax / (k * stepValue));
    for (int j = k * ceilToInt(m_yMin / (k * stepValue)); j <= last; j += k) {
        if (j == 0)
            continue;
        const MExpression value = tickValue(step, j, kind);
        const CString labelName =
            formatText("%s y = %s Label", name().constData(), value.toPlainText().constData());
        auto* label = new MLabel(labelList(value, kind), MPoint(-7.0, j * stepValue * unitsPerY()),
                                 MLabel::alignRight | MLabel::alignCentreY, labelName);
        label->applyColor(grey, 255);
        addElement(label);
    }
}

namespace {

double chooseDegreeStep(const std::function<double(double)>& spacing, MExpression& step)
{
    for (int s : {1, 2, 5, 10, 15, 30, 45, 90, 180, 360}) {
        if (spacing(s) > kMinimumSpacing) {
            step = MExpression(s);
            return s;
        }
    }
    int s = 720;
    if (spacing(s) < kMinimumSpacing) {
        s = 1440;
        for (int n = 0; n < kSearchLimit && spacing(s) < kMinimumSpacing && s < (1 << 29); ++n)
            s *= 2;
    }
    step = MExpression(s);
    return s;
}

double chooseRadianStep(const std::function<double(double)>& spacing, MExpression& step)
{
    for (int d : {12, 8, 4, 2, 1}) {
        const MExpression candidate = piOver(d);
        if (spacing(valueOf(candidate)) > kMinimumSpacing) {
            step = candidate;
            return valueOf(step);
        }
    }
    step = MExpression(2) * piOver(1);
    for (int n = 0; n < kSearchLimit && spacing(valueOf(step)) < kMinimumSpacing; ++n)
        step = step * MExpression(2);
    return valueOf(step);
}

double chooseNumberStep(const std::function<double(double)>& spacing, MExpression& step, int integerOnly)
{
    if (integerOnly == 0) {
        for (int d : {10, 4, 2}) {
            if (spacing(1.0 / d) > kMinimumSpacing) {
                step = MExpression(1) / MExpression(d);
                return valueOf(step);
            }
        }
    }
    for (int s : {1, 2, 5}) {
        if (spacing(s) > kMinimumSpacing) {
            step = MExpression(s);
            return s;
        }
    }
    double h = 1.0;
    if (spacing(1.0) < kMinimumSpacing) {
        h = 10.0;
        for (int n = 0; n < kSearchLimit && spacing(h) < kMinimumSpacing && h < 1e9; ++n)
            h *= 10.0;
    }
    double s = h;
    if (spacing(h / 5) > kMinimumSpacing)
        s = h / 5;
    else if (h > 10.0 && spacing(h / 4) > kMinimumSpacing)
        s = h / 4;
    else if (spacing(h / 2) > kMinimumSpacing)
        s = h / 2;
    if (s < 1.0)
        s = 1.0;
    step = MExpression(roundToInt(s));
    return roundToInt(s);
}

} // namespace

double MGeometryGraph::chooseTickStep(double length, double range, MExpression& step, int kind,
                                      int integerOnly)
{
    const auto spacing = [length, range](double s) { return range != 0.0 ? s * length / range : 0.0; };
    double result = 1.0;
    if (kind == labelDegrees)
        result = chooseDegreeStep(spacing, step);
    else if (kind == labelRadians)
        result = chooseRadianStep(spacing, step);
    else if (kind == labelNumbers)
        result = chooseNumberStep(spacing, step, integerOnly);
    apply(step, MExpression::opSimplify);
    pullNumericDenominators(step, 0);
    return result;
}
