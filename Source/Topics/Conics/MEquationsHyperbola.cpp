#include "Topics/Conics/MEquationsHyperbola.h"

#include <string>

#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/MTopicTexts.h"
#include "ui_MEquationsHyperbolaOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

using G = MEquationsHyperbolaGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"given kind", 4, 0, G::kindCount - 1}, {"orientation", 2, 0, 2},
    {"answer form", 0, 0, 1},   {"avoid fractions", 0, 0, 1},           {"center at origin", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::comboIndex, "IDC_GIVENCOMBO", G::optGivenKind},
    {MControl::radioGroup, "IDC_UPDOWN", G::optOrientation},
    {MControl::radioGroup, "IDC_STANDARD", G::optAnswerForm},
    {MControl::checkBox, "IDC_NICENUMBERS", G::optAvoidFractions},
    {MControl::checkBox, "IDC_CENTER", G::optCenterAtOrigin},
};

// Given kind, orientation, answer form, avoid fractions, centre at origin.
const qint32 kPresets[3][5] = {
    {G::kindStandard, 2, 1, 1, 1},
    {G::kindVerticesConjugateLength, 2, 0, 1, 0},
    {G::kindFociAsymptotes, 2, 0, 0, 0},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optGivenKind)};

const char* const kComboItems[G::kindCount] = {
    "Equation in Standard Form",
    "Equation in General Conic Form",
    "Any Equation",
    "Vertices / Length of Conjugate Axis",
    "Vertices / Endpoints of Conjugate Axis",
    "Vertices / Foci",
    "Vertices / Perimeter of Central Rectangle",
    "Vertices / Distance from Center to Focus",
    "Vertices / Asymptotes",
    "Foci / Asymptotes",
    "Foci / Length of Conjugate Axis",
    "Foci / Endpoints of Conjugate Axis",
    "Foci / Difference in Distance to the Foci",
    "Center / Orientation / Length of each axis",
    "Center / Orientation / Dimensions of Central Rectangle",
    "A graph",
    "Eccentricity / Vertices",
    "Eccentricity / Foci",
    "Eccentricity / Center / Vertex",
    "Eccentricity / Center / Focus",
};

// The combo texts, but for the two equations and the graph, whose title is
// worded unlike its item on purpose.
const char* const kTitleNames[G::kindCount] = {
    "Standard Form", "General Conic Form", kComboItems[2],  kComboItems[3],  kComboItems[4],
    kComboItems[5],  kComboItems[6],       kComboItems[7],  kComboItems[8],  kComboItems[9],
    kComboItems[10], kComboItems[11],      kComboItems[12], kComboItems[13], kComboItems[14],
    "The graph",     kComboItems[16],      kComboItems[17], kComboItems[18], kComboItems[19],
};

const MConicEquationGenerator::Texts kTexts = {
    "Hyperbolas", "hyperbola",     kTitleNames,      G::kindCount,
    G::kindCode,  G::optGivenKind, G::optAnswerForm, G::kindGraph,
};

// The combinations that give foci, the focal distance or the eccentricity.
bool givesFocalDistance(int kind)
{
    return kind == G::kindVerticesFoci || kind == G::kindVerticesFocalDistance ||
           (kind >= G::kindFociAsymptotes && kind <= G::kindFociDifference) ||
           kind >= G::kindEccentricityVertices;
}

MMathList labelled(const CString& label, const MMathObject& value)
{
    MMathList line{MMathObject(label)};
    line.append(value);
    return line;
}

MMathList withTail(MMathList line, const char* tail)
{
    line.append(MMathObject(tail));
    return line;
}

MMathList bothPoints(const char* label, const MOrderedPair& first, const MOrderedPair& second)
{
    MMathList line = withTail(labelled(label, MMathObject(first)), ", ");
    line.append(MMathObject(second));
    return line;
}

MMathList stacked(const char* label, const MMathObject& first, const MMathObject& second)
{
    MVerticalList pair;
    pair.addLine(first);
    pair.addLine(second);
    return labelled(label, MMathObject(pair));
}

CString joined(const std::string& head, const CString& middle, const char* tail)
{
    return CString((head + middle.constData() + tail).c_str());
}

} // namespace

MEquationsHyperbolaOptions::MEquationsHyperbolaOptions(const MOptionTable& table, QWidget* parent)
    : MConicEquationOptions(table, parent), ui(std::make_unique<Ui::MEquationsHyperbolaOptions>())
{
    ui->setupUi(this);
    resize(1016, 535);
    addClueItems(ui->IDC_GIVENCOMBO, kComboItems, G::kindCount, kFields[G::optGivenKind].defaultValue);
    finishSetUp();
}

MEquationsHyperbolaOptions::~MEquationsHyperbolaOptions() = default;

MAfterRules MEquationsHyperbolaOptions::applyDialogRules()
{
    applyFormLock(G::optGivenKind, G::optAnswerForm);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEquationsHyperbolaGenerator)

MEquationsHyperbolaGenerator::MEquationsHyperbolaGenerator() : MConicEquationGenerator(kTable, kTexts)
{
    attachDialog(newTopicDialog<MEquationsHyperbolaOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 1300);
}

MEquationsHyperbolaGenerator::~MEquationsHyperbolaGenerator() = default;

bool MEquationsHyperbolaGenerator::drawConic()
{
    const int k = kindShown;
    const int orientation = option(optOrientation);
    const bool avoid = option(optAvoidFractions) == 1;
    const int limit = k == kindGeneral || k == kindAnyEquation || answerForm() == 1 ? 400 : 0;
    randomHyperbola(currentHyperbola, k == kindGraph ? 8 : 0,
                    orientation == 0   ? 100
                    : orientation == 1 ? 0
                                       : 50,
                    option(optCenterAtOrigin) == 1, avoid || k == kindGraph, limit,
                    avoid && givesFocalDistance(k));
    return true;
}

MMathList MEquationsHyperbolaGenerator::graphBody() const
{
    std::unique_ptr<MGeometryGraph> graph(currentHyperbola.makeFittingGraph(2880));
    if (graph) {
        currentHyperbola.plotCentralRectangle(graph.get(), guideColour);
        currentHyperbola.plotAsymptotes(graph.get(), 0, guideColour);
    }
    return MMathList(MMathObject(std::unique_ptr<MShape>(std::move(graph))));
}

// The first clue lines of a combination: vertices, foci, or the centre with
// a vertex or focus and the axes.
void MEquationsHyperbolaGenerator::addFirstLines(MVerticalList& lines) const
{
    const MHyperbola& h = currentHyperbola;
    MOrderedPair v1, v2, f1, f2;
    h.vertices(v1, v2);
    h.foci(f1, f2);
    const int k = kindShown;
    if (k <= kindVerticesAsymptotes || k == kindEccentricityVertices)
        lines.addLine(bothPoints("Vertices: ", v1, v2));
    else if (k <= kindFociDifference || k == kindEccentricityFoci)
        lines.addLine(bothPoints("Foci: ", f1, f2));
    else
        lines.addLine(labelled("Center at ", MMathObject(h.center())));
    const CString axis = h.transverseAxisText();
    if (k == kindCenterAxisLengths) {
        lines.addLine(withTail(
            labelled(joined("Transverse axis is ", axis, " and "), MMathObject(h.transverseAxisLength())),
            " units long"));
        lines.addLine(
            withTail(labelled("Conjugate axis is ", MMathObject(h.conjugateAxisLength())), " units long"));
    } else if (k == kindCenterRectangle) {
        lines.addLine(MMathObject(joined("Transverse axis is ", axis, "; central rectangle")));
        MMathList size =
            withTail(labelled("is ", MMathObject(h.centralRectangleWidth())), " units wide and ");
        size.append(MMathObject(h.centralRectangleHeight()));
        lines.addLine(withTail(size, " units tall"));
    } else if (k == kindEccentricityCenterVertex) {
        lines.addLine(labelled("Vertex at ", MMathObject(chance(50) ? v1 : v2)));
    } else if (k == kindEccentricityCenterFocus) {
        lines.addLine(labelled("Focus at ", MMathObject(chance(50) ? f1 : f2)));
    }
}

// The lines after the vertices or foci.
void MEquationsHyperbolaGenerator::addSecondLines(MVerticalList& lines) const
{
    const MHyperbola& h = currentHyperbola;
    MOrderedPair e1, e2, f1, f2;
    h.conjugateAxisEndpoints(e1, e2);
    h.foci(f1, f2);
    switch (kindShown) {
    case kindVerticesConjugateLength:
    case kindFociConjugateLength:
        lines.addLine(
            withTail(labelled("Conjugate Axis is ", MMathObject(h.conjugateAxisLength())), " units long"));
        break;
    case kindVerticesConjugateEnds:
    case kindFociConjugateEnds:
        lines.addLine(stacked("Endpoints of Conjugate Axis: ", MMathObject(e1), MMathObject(e2)));
        break;
    case kindVerticesFoci:
        lines.addLine(bothPoints("Foci: ", f1, f2));
        break;
    case kindVerticesPerimeter:
        lines.addLine(
            labelled("Perimeter of Central Rectangle = ", MMathObject(h.centralRectanglePerimeter())));
        break;
    case kindVerticesFocalDistance:
        lines.addLine(labelled("Distance from Center to Focus = ", MMathObject(h.focalDistance())));
        break;
    case kindVerticesAsymptotes:
    case kindFociAsymptotes: {
        MEquation first, second;
        h.asymptotes(first, second);
        lines.addLine(stacked("Asymptotes: ", MMathObject(first), MMathObject(second)));
        break;
    }
    case kindFociDifference: {
        const MExpression length = h.transverseAxisLength();
        double value = 0;
        const bool one = evaluate(length, &value, 0, 0.0) && value == 1;
        lines.addLine(withTail(labelled("Points on the hyperbola are ", MMathObject(length)),
                               one ? " unit closer" : " units closer"));
        lines.addLine(MMathObject("to one focus than the other"));
        break;
    }
    default:
        break;
    }
    if (kindShown >= kindEccentricityVertices)
        lines.addLine(labelled("Eccentricity = ", MMathObject(h.eccentricity())));
}

MMathList MEquationsHyperbolaGenerator::clueBody()
{
    MVerticalList lines;
    addFirstLines(lines);
    addSecondLines(lines);
    return MMathList(MMathObject(lines));
}

MMathList MEquationsHyperbolaGenerator::wrongChoice()
{
    MHyperbola copy = currentHyperbola;
    copy.perturb(true);
    if (!copy.isValid())
        return MMathList();
    return answerFor(copy);
}
