#include "Topics/Conics/MEquationsEllipse.h"

#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/MTopicTexts.h"
#include "ui_MEquationsEllipseOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

using G = MEquationsEllipseGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"given kind", 4, 0, G::kindCount - 1}, {"answer form", 0, 0, 1},
    {"avoid fractions", 0, 0, 1}, {"center at origin", 0, 0, 1},
};

// Given kind, answer form, avoid fractions, centre at origin.
const qint32 kPresets[3][4] = {
    {G::kindStandard, 1, 1, 1},
    {G::kindVerticesFoci, 0, 0, 0},
    {G::kindEccentricityCoVertices, 0, 0, 0},
};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kCenteredEquationBindings, 6, MOptionPresets(kPresets, G::givenKind)};

const char* const kComboItems[G::kindCount] = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertices / Co-vertices",
    "Vertices / Foci",
    "Foci / Co-vertices",
    "Foci / Endpoints of major axis",
    "Foci / Endpoints of minor axis",
    "Center / Vertex / Focus",
    "Center / Vertex / Co-vertex",
    "Center / Vertex / c\xC2\xB2",
    "Center / Focus / Co-vertex",
    "Center / Focus / Height or Width",
    "Center / Height / Width",
    "Center / a / b / Height or Width",
    "Center at origin / Focus / x- or y-intercept",
    "Endpoints of major and minor axes",
    "Orientation / Center / Lengths of major and minor axes",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Co-vertices",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
    "Eccentricity / Center / Co-vertex",
};

const char* const kTitleNames[G::kindCount] = {
    "Standard Form",
    "General Conic Form",
    "Any Equation",
    "Vertices / Co-vertices",
    "Vertices / Foci",
    "Foci / Co-vertices",
    "Foci / Endpoints of Major Axis",
    "Foci / Endpoints of Minor Axis",
    "Center / Vertex / Focus",
    "Center / Vertex / Co-vertex",
    "Center / Vertex / c\xC2\xB2",
    "Center / Focus / Co-vertex",
    "Center / Focus / Height or Width",
    "Center / Height / Width",
    "Center / a / b / Height or Width",
    "Center at Origin / Focus / x- or y-intercept",
    "Endpoints of Major and Minor Axes",
    "Orientation / Center / Lengths of Major and Minor Axes",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Co-vertices",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
    "Eccentricity / Center / Co-vertex",
};

// The title keeps the singular "Ellipse" on purpose.
const MConicEquationGenerator::Texts kTexts = {
    "Ellipse",   "ellipse",    kTitleNames,      G::kindCount,
    G::kindCode, G::givenKind, G::optAnswerForm, G::kindGraph,
};

// The combinations that give foci, c² or the eccentricity.
bool givesFocalDistance(int kind)
{
    return (kind >= G::kindVerticesFoci && kind <= G::kindCenterVertexFocus) ||
           (kind >= G::kindCenterVertexC2 && kind <= G::kindCenterFocusSize) ||
           kind == G::kindOriginFocusIntercept || kind >= G::kindEccentricityVertices;
}

MMathList labelled(const char* label, const MMathObject& value)
{
    MMathList line{MMathObject(label)};
    line.append(value);
    return line;
}

MMathList bothPoints(const char* label, const MOrderedPair& first, const MOrderedPair& second)
{
    MMathList line = labelled(label, MMathObject(first));
    line.append(MMathObject(", "));
    line.append(MMathObject(second));
    return line;
}

MMathList onePoint(const char* label, const MOrderedPair& first, const MOrderedPair& second)
{
    return labelled(label, MMathObject(chance(50) ? first : second));
}

MMathList letterEquals(const char* letter, const MExpression& value)
{
    MExpression left(letter);
    apply(left, MExpression::opSimplify);
    return MMathList(MMathObject(MEquation(left, value)));
}

MMathList axisLength(const char* label, const MExpression& length)
{
    double value = 0;
    const bool one = evaluate(length, &value, 0, 0.0) && value == 1;
    MMathList line = labelled(label, MMathObject(length));
    line.append(MMathObject(one ? " unit long" : " units long"));
    return line;
}

} // namespace

MEquationsEllipseOptions::MEquationsEllipseOptions(const MOptionTable& table, QWidget* parent)
    : MConicEquationOptions(table, parent), ui(std::make_unique<Ui::MEquationsEllipseOptions>())
{
    ui->setupUi(this);
    resize(1016, 485);
    addClueItems(ui->IDC_GIVENCOMBO, kComboItems, G::kindCount, kFields[G::givenKind].defaultValue);
    finishSetUp();
}

MEquationsEllipseOptions::~MEquationsEllipseOptions() = default;

MAfterRules MEquationsEllipseOptions::applyDialogRules()
{
    applyFormLock(G::givenKind, G::optAnswerForm);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEquationsEllipseGenerator)

MEquationsEllipseGenerator::MEquationsEllipseGenerator() : MConicEquationGenerator(kTable, kTexts)
{
    attachDialog(newTopicDialog<MEquationsEllipseOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET", 1300);
}

MEquationsEllipseGenerator::~MEquationsEllipseGenerator() = default;

bool MEquationsEllipseGenerator::drawConic()
{
    const int k = kindShown;
    const bool avoid = option(avoidFractions) == 1;
    const int limit = k == kindGeneral || k == kindAnyEquation || answerForm() == 1 ? 400 : 0;
    randomEllipse(currentEllipse, k == kindGraph ? 8 : 0, 50,
                  option(centerAtOrigin) == 1 || k == kindOriginFocusIntercept, avoid || k == kindGraph,
                  limit, avoid && givesFocalDistance(k));
    return true;
}

// The clue builders: each makes one line of the clue body from the current
// ellipse, a label and the value as math. Those that name one of two points
// draw which one when they are called, so the order of the calls below is the
// order of the draws.
MMathList MEquationsEllipseGenerator::centerClue() const
{
    return labelled("Center: ", MMathObject(currentEllipse.center()));
}

namespace {

using PointPair = void (MEllipse::*)(MOrderedPair&, MOrderedPair&) const;

// Both points of a pair of the ellipse, or one of them drawn at the call.
MMathList pairClue(const MEllipse& e, PointPair pair, const char* label, bool both)
{
    MOrderedPair first, second;
    (e.*pair)(first, second);
    return both ? bothPoints(label, first, second) : onePoint(label, first, second);
}

} // namespace

MMathList MEquationsEllipseGenerator::verticesClue() const
{
    return pairClue(currentEllipse, &MEllipse::vertices, "Vertices: ", true);
}

MMathList MEquationsEllipseGenerator::coVerticesClue() const
{
    return pairClue(currentEllipse, &MEllipse::coVertices, "Co-vertices: ", true);
}

MMathList MEquationsEllipseGenerator::fociClue() const
{
    return pairClue(currentEllipse, &MEllipse::foci, "Foci: ", true);
}

MMathList MEquationsEllipseGenerator::majorAxisEndpointsClue() const
{
    return pairClue(currentEllipse, &MEllipse::vertices, "Endpoints of major axis: ", true);
}

MMathList MEquationsEllipseGenerator::minorAxisEndpointsClue() const
{
    return pairClue(currentEllipse, &MEllipse::coVertices, "Endpoints of minor axis: ", true);
}

MMathList MEquationsEllipseGenerator::vertexClue() const
{
    return pairClue(currentEllipse, &MEllipse::vertices, "Vertex: ", false);
}

MMathList MEquationsEllipseGenerator::coVertexClue() const
{
    return pairClue(currentEllipse, &MEllipse::coVertices, "Co-vertex: ", false);
}

MMathList MEquationsEllipseGenerator::focusClue() const
{
    return pairClue(currentEllipse, &MEllipse::foci, "Focus: ", false);
}

MMathList MEquationsEllipseGenerator::heightClue() const
{
    return labelled("Height: ", MMathObject(currentEllipse.height()));
}

MMathList MEquationsEllipseGenerator::widthClue() const
{
    return labelled("Width: ", MMathObject(currentEllipse.width()));
}

MMathList MEquationsEllipseGenerator::eccentricityClue() const
{
    return labelled("Eccentricity = ", MMathObject(currentEllipse.eccentricity()));
}

// An intercept of an ellipse centred at the origin: on the x-axis the vertices
// of a horizontal major axis, else the co-vertices; on the y-axis the other pair.
MMathList MEquationsEllipseGenerator::interceptClue() const
{
    const bool onX = chance(50);
    const PointPair pair =
        onX == currentEllipse.majorAxisHorizontal() ? &MEllipse::vertices : &MEllipse::coVertices;
    return pairClue(currentEllipse, pair, onX ? "x-intercept: " : "y-intercept: ", false);
}

void MEquationsEllipseGenerator::addClueLines(MVerticalList& lines) const
{
    const MEllipse& e = currentEllipse;
    const auto sizeClue = [this] { return chance(50) ? heightClue() : widthClue(); };
    switch (kindShown) {
    case kindVerticesCoVertices:
        lines.addLine(verticesClue());
        lines.addLine(coVerticesClue());
        break;
    case kindVerticesFoci:
        lines.addLine(verticesClue());
        lines.addLine(fociClue());
        break;
    case kindFociCoVertices:
        lines.addLine(fociClue());
        lines.addLine(coVerticesClue());
        break;
    case kindFociMajorAxis:
        lines.addLine(fociClue());
        lines.addLine(majorAxisEndpointsClue());
        break;
    case kindFociMinorAxis:
        lines.addLine(fociClue());
        lines.addLine(minorAxisEndpointsClue());
        break;
    case kindCenterVertexFocus:
    case kindCenterVertexCoVertex:
    case kindCenterVertexC2:
        lines.addLine(centerClue());
        lines.addLine(vertexClue());
        if (kindShown == kindCenterVertexFocus)
            lines.addLine(focusClue());
        else if (kindShown == kindCenterVertexCoVertex)
            lines.addLine(coVertexClue());
        else
            lines.addLine(letterEquals("cc", e.focalDistanceSquared()));
        break;
    case kindCenterFocusCoVertex:
    case kindCenterFocusSize:
        lines.addLine(centerClue());
        lines.addLine(focusClue());
        lines.addLine(kindShown == kindCenterFocusCoVertex ? coVertexClue() : sizeClue());
        break;
    case kindCenterHeightWidth:
        lines.addLine(centerClue());
        lines.addLine(heightClue());
        lines.addLine(widthClue());
        break;
    case kindCenterABSize:
        lines.addLine(centerClue());
        lines.addLine(letterEquals("a", e.majorSemiAxis()));
        lines.addLine(letterEquals("b", e.minorSemiAxis()));
        lines.addLine(sizeClue());
        break;
    case kindOriginFocusIntercept:
        lines.addLine(MMathObject("Center at origin"));
        lines.addLine(focusClue());
        lines.addLine(interceptClue());
        break;
    case kindAxesEndpoints:
        lines.addLine(majorAxisEndpointsClue());
        lines.addLine(minorAxisEndpointsClue());
        break;
    case kindOrientationAxes: {
        const std::string axis = chance(75) ? std::string("Major axis is ") + e.majorAxisText().constData()
                                            : std::string("Minor axis is ") + e.minorAxisText().constData();
        lines.addLine(MMathObject(CString(axis.c_str())));
        lines.addLine(centerClue());
        lines.addLine(axisLength("Major axis is ", e.majorAxisLength()));
        lines.addLine(axisLength("Minor axis is ", e.minorAxisLength()));
        break;
    }
    default:
        lines.addLine(eccentricityClue());
        if (kindShown == kindEccentricityVertices)
            lines.addLine(verticesClue());
        else if (kindShown == kindEccentricityFoci)
            lines.addLine(fociClue());
        else if (kindShown == kindEccentricityCoVertices)
            lines.addLine(coVerticesClue());
        else {
            lines.addLine(centerClue());
            lines.addLine(kindShown == kindEccentricityCenterVertex  ? vertexClue()
                          : kindShown == kindEccentricityCenterFocus ? focusClue()
                                                                     : coVertexClue());
        }
        break;
    }
}

MMathList MEquationsEllipseGenerator::clueBody()
{
    MVerticalList lines;
    addClueLines(lines);
    return MMathList(MMathObject(lines));
}

MMathList MEquationsEllipseGenerator::wrongChoice()
{
    MEllipse copy = currentEllipse;
    copy.perturb();
    if (!copy.isValid())
        return MMathList();
    return answerFor(copy);
}
