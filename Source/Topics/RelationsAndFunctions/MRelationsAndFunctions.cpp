#include "Topics/RelationsAndFunctions/MRelationsAndFunctions.h"

#include <QComboBox>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Geometry/MTable.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/RelationsAndFunctions/MMappingDiagram.h"
#include "ui_MRelationsAndFunctionsZtOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"

namespace {

using O = MRelationsAndFunctionsZtOptions;
using G = MRelationsAndFunctionsZtGenerator;

const MModernField kFields[O::count] = {
    {"pairCountText", false, 5, G::minPairs, G::maxPairs, MControl::comboIndex, "comboBoxNumOrderedPairs"},
    {"tablesHorizontal", true, 0, 0, 1, MControl::checkBox, "checkBoxTablesHorizontal"},
    {"provideBlankGraph", true, 1, 0, 1, MControl::checkBox, "checkBoxProvideGraph"},
    {"mappingHeading", false, 0, 0, 3, MControl::radioGroup, "radioButtonMapHeadingDomainRange"},
    {"given", false, 0, 0, 3, MControl::radioGroup, "radioButtonProvideTable"},
    {"representAsTable", true, 0, 0, 1, MControl::checkBox, "checkBoxRepresentAsTable"},
    {"representAsPairs", true, 0, 0, 1, MControl::checkBox, "checkBoxRepresentAsSetOfOrderedPairs"},
    {"representAsGraph", true, 0, 0, 1, MControl::checkBox, "checkBoxSketchGraph"},
    {"representAsMappingDiagram", true, 0, 0, 1, MControl::checkBox, "checkBoxRepresentAsMappingDiagram"},
    {"determineDomainAndRange", true, 0, 0, 1, MControl::checkBox, "checkBoxDetermineDomainAndRange"},
    {"determineIfFunction", true, 1, 0, 1, MControl::checkBox, "checkBoxDetermineIfFunction"},
};

// Every preset asks for five pairs and leaves the tables' direction and the
// mapping headings alone.
const int kPresetOptions[9] = {O::pairCount,
                               O::provideBlankGraph,
                               O::given,
                               O::representAsTable,
                               O::representAsPairs,
                               O::representAsGraph,
                               O::representAsMappingDiagram,
                               O::determineDomainAndRange,
                               O::determineIfFunction};
const qint32 kPresets[3][9] = {
    {5, 0, O::givenPairs, 1, 0, 0, 0, 0, 0},
    {5, 0, O::givenTable, 0, 0, 0, 0, 0, 1},
    {5, 0, O::givenPairs, 0, 0, 0, 1, 0, 0},
};

const MModernTable kTable = {kFields, O::count, MOptionPresets(kPresetOptions, kPresets)};

// The stored order of the options after the question type.
const int kStoredOrder[] = {O::given,
                            O::pairCount,
                            O::tablesHorizontal,
                            O::provideBlankGraph,
                            O::mappingHeading,
                            O::representAsGraph,
                            O::representAsTable,
                            O::representAsPairs,
                            O::representAsMappingDiagram,
                            O::determineDomainAndRange,
                            O::determineIfFunction};

constexpr int kPlotColour = 0xFF0000;
constexpr int kAnswerColour = 0x0000FF;
constexpr int kHeaderBackground = 0xFFDCDC;
constexpr int kLabelFontSize = -240;
// A real relation is found within a few passes; the bound only keeps a
// broken random source from spinning.
constexpr int kMaxPasses = 100000;
constexpr int kKeepStoredPasses = 1000;

MMathList textLine(const char* text)
{
    return MMathList(MMathObject(text));
}

bool pairsAreValid(const MOrderedPair* pairs, int n)
{
    for (int i = 0; i < n; ++i) {
        for (const MExpression* e : {&pairs[i].x(), &pairs[i].y()}) {
            if (!e->isValid() || e->containsKind(MExpression::kindInvalid))
                return false;
        }
    }
    return true;
}

void plotPairs(MGeometryGraph& plane, int colour, const MOrderedPair* pairs, int n)
{
    for (int i = 0; i < n; ++i) {
        double x = 0;
        double y = 0;
        if (!evaluate(pairs[i].x(), &x, 0, 0) || !evaluate(pairs[i].y(), &y, 0, 0))
            continue;
        MPointElement* point = plane.addPointElement(new MPointElement(x, y, CString()));
        if (point)
            point->style().setColor(colour, 255);
    }
}

void appendOrderedPairSet(MMathList& list, const MOrderedPair* pairs, int n)
{
    list.append(MMathObject("{"));
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            list.append(MMathObject(", "));
        list.append(MMathObject("("));
        list.append(MMathObject(pairs[i].x()));
        list.append(MMathObject(", "));
        list.append(MMathObject(pairs[i].y()));
        list.append(MMathObject(")"));
    }
    list.append(MMathObject("}"));
}

int shapeHeight(MShape* shape)
{
    return shape ? shape->extent().cy : 0;
}

} // namespace

MRelationsAndFunctionsZtOptions::MRelationsAndFunctionsZtOptions(QWidget* parent)
    : MModernOptions(kTable, parent), ui(std::make_unique<Ui::MRelationsAndFunctionsZtOptions>())
{
    ui->setupUi(this);
    for (const char* item : {"4", "5", "6", "7", "8"})
        ui->comboBoxNumOrderedPairs->addItem(tr(item));
    finishSetUp();
}

MRelationsAndFunctionsZtOptions::~MRelationsAndFunctionsZtOptions() = default;

void MRelationsAndFunctionsZtOptions::exchangeOptions(MDataExchange& dx)
{
    MModernOptions::exchangeOptions(dx);
    CString text;
    text.format("%i", value(pairCount));
    exchangeComboText(dx, ui->comboBoxNumOrderedPairs, text);
    int count = 0;
    if (dx.saving() && MRelationsAndFunctionsZtGenerator::pairCountFromText(text, count))
        setValue(pairCount, count);
}

MAfterRules MRelationsAndFunctionsZtOptions::applyDialogRules()
{
    const int representations[] = {representAsTable, representAsPairs, representAsGraph,
                                   representAsMappingDiagram};
    for (int i = 0; i < 4; ++i)
        allowCheckBox(representations[i], value(given) != i);
    const bool headings = value(given) == givenMappingDiagram || flag(representAsMappingDiagram);
    for (QAbstractButton* button :
         {ui->radioButtonMapHeadingDomainRange, ui->radioButtonMapHeadingInputOutput,
          ui->radioButtonMapHeadingXy, ui->radioButtonMapHeadingNone})
        button->setEnabled(headings);
    updateData(true);
    bool anyTask = false;
    for (int task = representAsTable; task <= determineIfFunction; ++task)
        anyTask = anyTask || flag(task);
    if (!anyTask) {
        setValue(determineDomainAndRange, 1);
        ui->checkBoxDetermineDomainAndRange->setChecked(true);
    }
    ui->checkBoxProvideGraph->setEnabled(flag(representAsGraph));
    ui->checkBoxTablesHorizontal->setEnabled(flag(representAsTable) || value(given) == givenTable);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MRelationsAndFunctionsZtGenerator)

MRelationsAndFunctionsZtGenerator::MRelationsAndFunctionsZtGenerator()
    : MModernTopic(kTable, newTopicDialog<MRelationsAndFunctionsZtOptions>(), kindCode, 1)
{
    // A new set shows the title of its default options before its first question.
    setDirectionsAndTitle();
}

PLETHIC_TOPIC_RECORD(MRelationsDomainRangeZtGenerator)

MRelationsDomainRangeZtGenerator::MRelationsDomainRangeZtGenerator()
{
    applyPreset({{Opt::given, Opt::givenGraph},
                 {Opt::pairCount, 5},
                 {Opt::representAsTable, 0},
                 {Opt::representAsPairs, 0},
                 {Opt::representAsGraph, 0},
                 {Opt::representAsMappingDiagram, 0},
                 {Opt::provideBlankGraph, 0},
                 {Opt::determineDomainAndRange, 1},
                 {Opt::determineIfFunction, 0}});
    setDirectionsAndTitle();
}

PLETHIC_TOPIC_RECORD(MRelationsVLTZtGenerator)

MRelationsVLTZtGenerator::MRelationsVLTZtGenerator()
{
    applyPreset({{Opt::given, Opt::givenGraph},
                 {Opt::pairCount, 8},
                 {Opt::representAsTable, 0},
                 {Opt::representAsPairs, 0},
                 {Opt::representAsGraph, 0},
                 {Opt::representAsMappingDiagram, 0},
                 {Opt::provideBlankGraph, 0},
                 {Opt::determineDomainAndRange, 0},
                 {Opt::determineIfFunction, 1}});
    setDirectionsAndTitle();
}

bool MRelationsAndFunctionsZtGenerator::pairCountFromText(const CString& text, int& count)
{
    bool isNumber = false;
    const int value = text.toQString().trimmed().toInt(&isNumber);
    if (!isNumber || value < minPairs || value > maxPairs)
        return false;
    count = value;
    return true;
}

int MRelationsAndFunctionsZtGenerator::clampPairCount(int count)
{
    return count < minPairs ? minPairs : (count > maxPairs ? maxPairs : count);
}

void MRelationsAndFunctionsZtGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (!ar.isStoring()) {
        loadOptions(ar);
        optionsToDialog();
        return;
    }
    ar << qint32(1) << multipleChoice;
    for (int option : kStoredOrder) {
        const qint32 value = storedOptions[static_cast<size_t>(option)];
        if (option == Opt::pairCount) {
            CString text;
            text.format("%i", value);
            ar << text;
        } else if (kFields[option].isFlag) {
            ar << static_cast<qint8>(value != 0 ? 1 : 0);
        } else {
            ar << value;
        }
    }
}

// A value the dialog cannot give becomes the class's own default (a preset
// class's value), with a log line; then a record that leaves no task is
// repaired as the dialog would.
void MRelationsAndFunctionsZtGenerator::loadOptions(CArchive& ar)
{
    // Kept as a string: className() gives a copy, which would be gone after
    // this line if only its characters were kept.
    const CString className = getRuntimeClass()->className();
    const char* name = className.constData();
    // Schema 0, from releases before numbered schemas, has the same layout.
    ar.readSchema(1, 0);
    // Question type and given, the text's length prefix, four flags and the heading.
    ar.checkAvailable(4 + 4 + 1 + 2 + 4 + 6);
    qint32 type = 0;
    ar >> type;
    const std::vector<qint32>& defaults = defaultOptions();
    std::vector<qint32> loaded = storedOptions;
    for (int option : kStoredOrder) {
        const MModernField& field = kFields[option];
        const qint32 fallback = defaults[static_cast<size_t>(option)];
        qint32 value = 0;
        if (option == Opt::pairCount) {
            CString text;
            ar >> text;
            int count = 0;
            if (!pairCountFromText(text, count)) {
                qWarning("%s: stored option \"%s\" is \"%s\", which the options dialog cannot give; using %i",
                         name, field.name, text.constData(), fallback);
                count = fallback;
            }
            loaded[static_cast<size_t>(option)] = count;
            continue;
        }
        if (field.isFlag) {
            bool on = false;
            ar >> on;
            value = on ? 1 : 0;
        } else {
            ar >> value;
            value = checkedStoredOption(name, field.name, value, fallback, field.minimum, field.maximum);
        }
        loaded[static_cast<size_t>(option)] = value;
    }
    if (type != 0 && type != 1) {
        qWarning(
            "%s: stored question type %i is neither free response nor multiple choice; using free response",
            name, type);
        type = 0;
    }
    multipleChoice = type;
    if (repairOptions(loaded))
        reportRepairedOptions(name);
    storedOptions = loaded;
}

// The dialog checks "Determine domain and range" when no task is checked.
bool MRelationsAndFunctionsZtGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (anyOptionSet(values, Opt::representAsTable, Opt::determineIfFunction))
        return false;
    values[static_cast<size_t>(Opt::determineDomainAndRange)] = 1;
    return true;
}

void MRelationsAndFunctionsZtGenerator::setDirectionsAndTitle()
{
    const bool table = flag(Opt::representAsTable);
    const bool pairs = flag(Opt::representAsPairs);
    const bool graph = flag(Opt::representAsGraph);
    const bool mapping = flag(Opt::representAsMappingDiagram);
    const bool domain = flag(Opt::determineDomainAndRange);
    const bool function = flag(Opt::determineIfFunction);
    const int representations = int(table) + int(pairs) + int(graph) + int(mapping);

    CString title("Discrete Relations");
    bool firstPart = true;
    if (representations > 0) {
        title += ": Representations";
        firstPart = false;
    }
    if (domain) {
        title += firstPart ? ": " : ", ";
        title += "Domain and Range";
        firstPart = false;
    }
    if (function) {
        title += firstPart ? ": " : ", ";
        title += "Determine if Function";
    }
    description = title;

    static const char* const kGiven[] = {"Each table represents a relation.",
                                         "Each set of ordered pairs represents a relation.",
                                         "Each graph represents a relation."};
    const int given = option(Opt::given);
    CString text(given >= 0 && given < 3 ? kGiven[given] : "Each mapping diagram represents a relation.");
    if (representations > 0) {
        CString list;
        if (table)
            list += "a table, ";
        if (pairs)
            list += "a set of ordered pairs, ";
        if (graph)
            list += "a graph, ";
        if (mapping)
            list += "a mapping diagram, ";
        list.chop(2);
        insertConjunction(list, CString("and"));
        text += "  Represent the relation as ";
        text += list;
        text += ".";
    }
    CString task;
    if (domain && function)
        task = "determine the domain/range and if the relation is a function.";
    else if (domain)
        task = "determine the domain and range.";
    else if (function)
        task = "determine if the relation is a function.";
    if (!task.isEmpty()) {
        if (representations > 0)
            text += CString("  Then ") + task;
        else
            text += CString("  ") + capitalizeFirst(task);
    }
    directions = text;
}

// Draws whole relations until one has no repeated pair and the wanted
// function status. A wrong choice keeps most pairs of the stored relation
// during its first passes so that it looks like the real one.
bool MRelationsAndFunctionsZtGenerator::drawRelation(MOrderedPair* pairs, int n, bool forWrongChoice)
{
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (stopRequested())
            return false;
        for (int i = 0; i < n; ++i) {
            if (forWrongChoice && pass < kKeepStoredPasses && chance(80)) {
                pairs[i] = storedPairs[i];
                continue;
            }
            const int y = randomInt(-7, 7);
            const int x = randomInt(-7, 7);
            pairs[i] = MOrderedPair(MExpression(x), MExpression(y));
            if (!forWrongChoice)
                storedPairs[i] = pairs[i];
        }
        if (!orderedPairsHaveDuplicate(pairs, n) && orderedPairsShareX(pairs, n) != isFunction)
            return true;
    }
    return false;
}

void MRelationsAndFunctionsZtGenerator::fillMappingDiagram(MMappingDiagram& diagram,
                                                           const MOrderedPair* pairs, int n) const
{
    switch (option(Opt::mappingHeading)) {
    case 0:
        diagram.leftHeading = "Domain";
        diagram.rightHeading = "Range";
        break;
    case 1:
        diagram.leftHeading = "Input";
        diagram.rightHeading = "Output";
        break;
    case 2:
        diagram.leftHeading = "x";
        diagram.rightHeading = "y";
        break;
    default:
        break;
    }
    MSolutionSet range;
    for (int i = 0; i < n; ++i)
        range.addSolution(pairs[i].y(), 1);
    range.sort();
    for (int i = 0; i < range.count(); ++i)
        diagram.addRangeElement(*range.solutionAt(i));
    diagram.addPairs(pairs, n);
}

MShape* MRelationsAndFunctionsZtGenerator::relationTableShape(const MOrderedPair* pairs, int n,
                                                              bool highlightHeader) const
{
    const bool horizontal = flag(Opt::tablesHorizontal);
    MTable table;
    auto place = [&](int index, int coordinate, const MMathObject& item) {
        if (horizontal)
            table.setEntry(coordinate, index, MMathList(item));
        else
            table.setEntry(index, coordinate, MMathList(item));
    };
    place(0, 0, MMathObject(MExpression("x")));
    place(0, 1, MMathObject(MExpression("y")));
    for (int i = 0; i < n; ++i) {
        place(i + 1, 0, MMathObject(pairs[i].x()));
        place(i + 1, 1, MMathObject(pairs[i].y()));
    }
    table.setHorizontalAlignment(2);
    table.setLeftPadding(120);
    table.setRightPadding(120);
    table.setAllBorders(MElementStyle(0, 12, 0));
    if (highlightHeader) {
        if (horizontal)
            table.column(0).setBackgroundColor(kHeaderBackground);
        else
            table.rowCopy(0).setBackgroundColor(kHeaderBackground);
    }
    return table.toShape();
}

std::unique_ptr<MGeometryGraph> MRelationsAndFunctionsZtGenerator::relationPlane(const char* name, int size,
                                                                                 bool build)
{
    if (!build)
        return std::make_unique<MGeometryGraph>(-8, 8, -8, 8, size, size, CString(name));
    return m_planes.copyOf(MPlaneKey::square(8, size, name));
}

void MRelationsAndFunctionsZtGenerator::buildQuestion(bool forWrongChoice)
{
    const bool onlyFunction = flag(Opt::determineIfFunction) && !flag(Opt::representAsTable) &&
                              !flag(Opt::representAsPairs) && !flag(Opt::representAsGraph) &&
                              !flag(Opt::representAsMappingDiagram) && !flag(Opt::determineDomainAndRange);
    numberOfChoices = onlyFunction ? 2 : 5;
    isFunction = chance(50);
    // The working copy may hold any count a file or a caller put there; the
    // pair array has room for ten and the draw needs at least two pairs.
    const int n = clampPairCount(option(Opt::pairCount));
    MOrderedPair pairs[pairCapacity];
    if (!drawRelation(pairs, n, forWrongChoice)) {
        restartRequested = true;
        return;
    }
    sortOrderedPairsByX(pairs, n);
    // A build for a wrong choice gives only its answer. Its body counts only
    // through the check for invalid expressions after the build, which it
    // cannot fail when every coordinate is valid, so then it is not made.
    if (!forWrongChoice || !pairsAreValid(pairs, n))
        buildBody(pairs, n);
    buildAnswer(pairs, n, forWrongChoice);
    m_nSpaceTrailing = workingSpace(pairs, n);
    for (int i = 0; i < 4 && i < n; ++i)
        signature[i] = pairs[i].hash();
    signature[4] = option(Opt::given);
    signature[5] = 0;
}

void MRelationsAndFunctionsZtGenerator::buildBody(const MOrderedPair* pairs, int n)
{
    switch (option(Opt::given)) {
    case Opt::givenTable:
        body.appendShape(relationTableShape(pairs, n, true));
        break;
    case Opt::givenPairs:
        appendOrderedPairSet(body, pairs, n);
        break;
    case Opt::givenGraph: {
        std::unique_ptr<MGeometryGraph> plane = relationPlane("Work Graph", 2880, true);
        plotPairs(*plane, kPlotColour, pairs, n);
        body.appendAsNewLine(MMathList(MMathObject(std::unique_ptr<MShape>(plane.release()))));
        break;
    }
    default: {
        MMappingDiagram diagram;
        fillMappingDiagram(diagram, pairs, n);
        body.appendShape(diagram.toShape());
        break;
    }
    }
}

void MRelationsAndFunctionsZtGenerator::buildAnswer(const MOrderedPair* pairs, int n, bool forWrongChoice)
{
    MMathList work;
    if (flag(Opt::representAsTable)) {
        work.appendAsNewLine(
            MMathList(MMathObject(std::unique_ptr<MShape>(relationTableShape(pairs, n, false)))));
        work.appendAsNewLine(textLine(""));
    }
    if (flag(Opt::representAsMappingDiagram)) {
        MMappingDiagram diagram;
        fillMappingDiagram(diagram, pairs, n);
        work.appendAsNewLine(MMathList(MMathObject(std::unique_ptr<MShape>(diagram.toShape()))));
        work.appendAsNewLine(textLine(""));
    }
    if (flag(Opt::representAsPairs)) {
        MMathList set;
        appendOrderedPairSet(set, pairs, n);
        work.appendAsNewLine(set);
    }
    if (flag(Opt::determineDomainAndRange)) {
        MSolutionSet domain;
        MSolutionSet range;
        for (int i = 0; i < n; ++i) {
            domain.addSolution(pairs[i].x(), 1);
            range.addSolution(pairs[i].y(), 1);
        }
        domain.sort();
        range.sort();
        work.appendAsNewLine(textLine("Domain: "));
        work.appendToLastLine(MMathList(MMathObject(domain)));
        work.appendAsNewLine(textLine("Range: "));
        work.appendToLastLine(MMathList(MMathObject(range)));
    }
    if (flag(Opt::determineIfFunction))
        work.appendAsNewLine(
            textLine(isFunction ? "The relation is a function." : "The relation is not a function."));
    if (flag(Opt::representAsGraph))
        buildGraphAnswer(work, pairs, n, forWrongChoice);
    else
        answer.appendCopies(work);
}

// The graph task: the student may get a blank plane to draw on (with the
// answer drawn over it in red), and the choice is a small plane with the
// points and the rest of the answer beside it.
void MRelationsAndFunctionsZtGenerator::buildGraphAnswer(MMathList& work, const MOrderedPair* pairs, int n,
                                                         bool forWrongChoice)
{
    if (flag(Opt::provideBlankGraph) && !forWrongChoice && current) {
        current->setWorkShape(relationPlane("Work Graph", 2880, true).release());
        std::unique_ptr<MGeometryGraph> answerPlane = relationPlane("Answer Graph", 2880, false);
        plotPairs(*answerPlane, kAnswerColour, pairs, n);
        work.setFontSize(kLabelFontSize);
        MMathList label(work);
        label.useAnswerColors();
        answerPlane->addElement(
            new MLabel(label, MPoint(1840, 1440), MLabel::alignLeft | MLabel::alignTop, CString()));
        answerPlane->setColorRecursive(kAnswerColour, MShape::noColour, true);
        current->setAnswerShape(answerPlane.release());
    }
    std::unique_ptr<MGeometryGraph> small = relationPlane("Small Graph", 1872, true);
    plotPairs(*small, kPlotColour, pairs, n);
    work.setFontSize(kLabelFontSize);
    small->addElement(new MLabel(work, MPoint(1266, 936), MLabel::alignLeft | MLabel::alignTop, CString()));
    small->alignTopToTextAscent(240);
    answer.appendToLastLine(MMathList(MMathObject(std::unique_ptr<MShape>(small.release()))));
}

int MRelationsAndFunctionsZtGenerator::workingSpace(const MOrderedPair* pairs, int n) const
{
    if (dialogIsMultipleChoice())
        return 300;
    int s = 0;
    if (flag(Opt::representAsTable)) {
        std::unique_ptr<MShape> table(relationTableShape(pairs, n, false));
        s += shapeHeight(table.get()) + 400;
    }
    if (flag(Opt::representAsMappingDiagram)) {
        MMappingDiagram diagram;
        fillMappingDiagram(diagram, pairs, n);
        std::unique_ptr<MShape> shape(diagram.toShape());
        s += shapeHeight(shape.get()) + 400;
    }
    s += flag(Opt::determineDomainAndRange) ? 600 : 0;
    s += flag(Opt::determineIfFunction) ? 400 : 0;
    s += flag(Opt::representAsPairs) ? 400 : 0;
    if (flag(Opt::representAsGraph))
        return std::max(flag(Opt::provideBlankGraph) ? 300 : 3000, s);
    return std::max(0, s);
}
