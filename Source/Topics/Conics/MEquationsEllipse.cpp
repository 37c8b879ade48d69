#include "Topics/Conics/MEquationsEllipse.h"

#include "Common/ObjectModel/MRandom.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MOrderedPair.h"
#include "Common/Printable/MVerticalList.h"
#include "ui_MEquationsEllipseOptions.h"

namespace {

using G = MEquationsEllipseGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"given kind", 4, 0, G::kindCount - 1}, {"answer form", 0, 0, 1},
    {"avoid fractions", 0, 0, 1}, {"center at origin", 0, 0, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kCenteredEquationBindings, 6};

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
    "Ellipse",   "ellipse",       kTitleNames,      G::kindCount,
    G::kindCode, G::optGivenKind, G::optAnswerForm, G::kindGraph,
};

// Given kind, answer form, avoid fractions, centre at origin.
const qint32 kPresets[3][4] = {
    {G::kindStandard, 1, 1, 1},
    {G::kindVerticesFoci, 0, 0, 0},
    {G::kindEccentricityCoVertices, 0, 0, 0},
};

void applyPreset(MClassicOptions& dialog, int preset)
{
    for (int i = 0; i < 4; ++i)
        dialog.setValue(G::optGivenKind + i, kPresets[preset][i]);
}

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
    left.apply(MExpression::opSimplify);
    return MMathList(MMathObject(MEquation(left, value)));
}

MMathList axisLength(const char* label, const MExpression& length)
{
    double value = 0;
    const bool one = length.evaluate(&value, 0, 0.0) && value == 1;
    MMathList line = labelled(label, MMathObject(length));
    line.append(MMathObject(one ? " unit long" : " units long"));
    return line;
}

} // namespace

MEquationsEllipseOptions::MEquationsEllipseOptions(QWidget* parent)
    : MConicEquationOptions(kTable, parent), ui(std::make_unique<Ui::MEquationsEllipseOptions>())
{
    ui->setupUi(this);
    resize(1016, 485);
    addClueItems(ui->IDC_GIVENCOMBO, kComboItems, G::kindCount, kFields[G::optGivenKind].defaultValue);
    finishSetUp();
}

MEquationsEllipseOptions::~MEquationsEllipseOptions() = default;

void MEquationsEllipseOptions::setEasyOptions()
{
    applyPreset(*this, 0);
}

void MEquationsEllipseOptions::setMediumOptions()
{
    applyPreset(*this, 1);
}

void MEquationsEllipseOptions::setHardOptions()
{
    applyPreset(*this, 2);
}

void MEquationsEllipseOptions::optionsChanged()
{
    applyFormLock(G::optGivenKind, G::optAnswerForm);
    updateData(true);
    updateExamples();
}

MEquationsEllipseGenerator::MEquationsEllipseGenerator() : MConicEquationGenerator(kTable, kTexts)
{
    attachDialog(newTopicDialog<MEquationsEllipseOptions>(), "DIRECTIONS NOT SET", "DESCRIPTION NOT SET",
                 1300);
}

MEquationsEllipseGenerator::~MEquationsEllipseGenerator() = default;

bool MEquationsEllipseGenerator::drawConic()
{
    const int k = kindShown;
    const bool avoid = option(optAvoidFractions) == 1;
    const int limit = k == kindGeneral || k == kindAnyEquation || answerForm() == 1 ? 400 : 0;
    randomEllipse(currentEllipse, k == kindGraph ? 8 : 0, 50,
                  option(optCenterAtOrigin) == 1 || k == kindOriginFocusIntercept, avoid || k == kindGraph,
                  limit, avoid && givesFocalDistance(k));
    return true;
}

void MEquationsEllipseGenerator::addClueLines(MVerticalList& lines) const
{
    const MEllipse& e = currentEllipse;
    MOrderedPair v1, v2, c1, c2, f1, f2;
    e.vertices(v1, v2);
    e.coVertices(c1, c2);
    e.foci(f1, f2);
    const MMathList center = labelled("Center: ", MMathObject(e.center()));
    const auto sizeLine = [&e] {
        return chance(50) ? labelled("Height: ", MMathObject(e.height()))
                          : labelled("Width: ", MMathObject(e.width()));
    };
    const MMathList eccentricity = labelled("Eccentricity = ", MMathObject(e.eccentricity()));
    switch (kindShown) {
    case kindVerticesCoVertices:
        lines.addLine(bothPoints("Vertices: ", v1, v2));
        lines.addLine(bothPoints("Co-vertices: ", c1, c2));
        break;
    case kindVerticesFoci:
        lines.addLine(bothPoints("Vertices: ", v1, v2));
        lines.addLine(bothPoints("Foci: ", f1, f2));
        break;
    case kindFociCoVertices:
        lines.addLine(bothPoints("Foci: ", f1, f2));
        lines.addLine(bothPoints("Co-vertices: ", c1, c2));
        break;
    case kindFociMajorAxis:
        lines.addLine(bothPoints("Foci: ", f1, f2));
        lines.addLine(bothPoints("Endpoints of major axis: ", v1, v2));
        break;
    case kindFociMinorAxis:
        lines.addLine(bothPoints("Foci: ", f1, f2));
        lines.addLine(bothPoints("Endpoints of minor axis: ", c1, c2));
        break;
    case kindCenterVertexFocus:
    case kindCenterVertexCoVertex:
    case kindCenterVertexC2:
        lines.addLine(center);
        lines.addLine(onePoint("Vertex: ", v1, v2));
        if (kindShown == kindCenterVertexFocus)
            lines.addLine(onePoint("Focus: ", f1, f2));
        else if (kindShown == kindCenterVertexCoVertex)
            lines.addLine(onePoint("Co-vertex: ", c1, c2));
        else
            lines.addLine(letterEquals("cc", e.focalDistanceSquared()));
        break;
    case kindCenterFocusCoVertex:
    case kindCenterFocusSize:
        lines.addLine(center);
        lines.addLine(onePoint("Focus: ", f1, f2));
        lines.addLine(kindShown == kindCenterFocusCoVertex ? onePoint("Co-vertex: ", c1, c2) : sizeLine());
        break;
    case kindCenterHeightWidth:
        lines.addLine(center);
        lines.addLine(labelled("Height: ", MMathObject(e.height())));
        lines.addLine(labelled("Width: ", MMathObject(e.width())));
        break;
    case kindCenterABSize:
        lines.addLine(center);
        lines.addLine(letterEquals("a", e.majorSemiAxis()));
        lines.addLine(letterEquals("b", e.minorSemiAxis()));
        lines.addLine(sizeLine());
        break;
    case kindOriginFocusIntercept: {
        lines.addLine(MMathObject("Center at origin"));
        lines.addLine(onePoint("Focus: ", f1, f2));
        const bool onX = chance(50);
        const bool horizontal = e.majorAxisHorizontal();
        lines.addLine(onX == horizontal ? onePoint(onX ? "x-intercept: " : "y-intercept: ", v1, v2)
                                        : onePoint(onX ? "x-intercept: " : "y-intercept: ", c1, c2));
        break;
    }
    case kindAxesEndpoints:
        lines.addLine(bothPoints("Endpoints of major axis: ", v1, v2));
        lines.addLine(bothPoints("Endpoints of minor axis: ", c1, c2));
        break;
    case kindOrientationAxes: {
        const std::string axis = chance(75) ? std::string("Major axis is ") + e.majorAxisText().constData()
                                            : std::string("Minor axis is ") + e.minorAxisText().constData();
        lines.addLine(MMathObject(CString(axis.c_str())));
        lines.addLine(center);
        lines.addLine(axisLength("Major axis is ", e.majorAxisLength()));
        lines.addLine(axisLength("Minor axis is ", e.minorAxisLength()));
        break;
    }
    default:
        lines.addLine(eccentricity);
        if (kindShown == kindEccentricityVertices)
            lines.addLine(bothPoints("Vertices: ", v1, v2));
        else if (kindShown == kindEccentricityFoci)
            lines.addLine(bothPoints("Foci: ", f1, f2));
        else if (kindShown == kindEccentricityCoVertices)
            lines.addLine(bothPoints("Co-vertices: ", c1, c2));
        else {
            lines.addLine(center);
            lines.addLine(kindShown == kindEccentricityCenterVertex  ? onePoint("Vertex: ", v1, v2)
                          : kindShown == kindEccentricityCenterFocus ? onePoint("Focus: ", f1, f2)
                                                                     : onePoint("Co-vertex: ", c1, c2));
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
