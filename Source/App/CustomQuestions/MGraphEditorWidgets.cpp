#include "App/CustomQuestions/MGraphEditorWidgets.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "App/Shell/MPrintableWidget.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathObject.h"

namespace {

// Elements hold colours as 0x00BBGGRR.
QColor colourOf(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

qint32 bgrOf(const QColor& colour)
{
    return qint32(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

constexpr double kTwipsPerInch = 1440.0;

} // namespace

constexpr double MGraphElementRow::widths[3];

MGraphElementRow::MGraphElementRow(const MUserGraphElement& element, QWidget* parent)
    : QWidget(parent), m_element(element)
{
    m_element.errorText = CString();
    m_element.shape = nullptr;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_command = new QLineEdit(m_element.command.toQString(), this);
    m_command->setObjectName(QStringLiteral("command"));
    m_command->setPlaceholderText(tr("y = 2x + 1, circle(0, 0, 3), (1, 2), x < 3 ..."));
    // Room for a command like the placeholder's, also where rows stand in a narrow column.
    m_command->setMinimumWidth(m_command->fontMetrics().averageCharWidth() * 24);
    m_colour = new QPushButton(this);
    m_colour->setObjectName(QStringLiteral("colour"));
    m_colour->setToolTip(tr("Colour"));
    m_colour->setFixedWidth(32);
    m_width = new QComboBox(this);
    m_width->setObjectName(QStringLiteral("width"));
    m_width->addItems({tr("Thin"), tr("Normal"), tr("Thick")});
    int widthIndex = 1;
    for (int i = 0; i < 3; ++i) {
        if (qAbs(m_element.width - widths[i]) < 1e-9)
            widthIndex = i;
    }
    m_width->setCurrentIndex(widthIndex);
    auto* remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("remove"));
    remove->setText(QStringLiteral("\u00D7"));
    remove->setToolTip(tr("Remove this element"));
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("error"));
    m_error->setStyleSheet(QStringLiteral("QLabel{color:#b00000;}"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_command, 0, 0);
    layout->addWidget(m_colour, 0, 1);
    layout->addWidget(m_width, 0, 2);
    layout->addWidget(remove, 0, 3);
    layout->addWidget(m_error, 1, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    showColour();
    connect(m_command, &QLineEdit::textChanged, this, &MGraphElementRow::changed);
    connect(m_width, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MGraphElementRow::changed);
    connect(m_colour, &QPushButton::clicked, this, &MGraphElementRow::chooseColour);
    connect(remove, &QToolButton::clicked, this, [this] { emit removeRequested(this); });
}

const MUserGraphElement& MGraphElementRow::element()
{
    m_element.command = CString(m_command->text());
    m_element.width = widths[qBound(0, m_width->currentIndex(), 2)];
    return m_element;
}

void MGraphElementRow::setColour(qint32 colour)
{
    m_element.colour = colour & 0x00FFFFFF;
    showColour();
    emit changed();
}

void MGraphElementRow::showColour()
{
    m_colour->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;}").arg(colourOf(m_element.colour).name()));
}

void MGraphElementRow::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(colourOf(m_element.colour), this, tr("Colour"));
    if (chosen.isValid())
        setColour(bgrOf(chosen));
}

void MGraphElementRow::showError(const CString& error)
{
    m_error->setText(error.toQString());
    m_error->setVisible(!error.isEmpty());
}

QString MGraphElementRow::errorText() const
{
    return m_error->text();
}

MGraphElementRows::MGraphElementRows(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout = new QVBoxLayout();
    layout->addLayout(m_rowsLayout);
    auto* add = new QPushButton(tr("Add element"), this);
    add->setObjectName(QStringLiteral("addElement"));
    layout->addWidget(add, 0, Qt::AlignLeft);
    // Rows stand together at the top of a taller area.
    layout->addStretch(1);
    connect(add, &QPushButton::clicked, this, [this] { addRow(); });
}

void MGraphElementRows::setElements(const MUserGraphElementList& elements)
{
    for (MGraphElementRow* row : m_rows)
        delete row;
    m_rows.clear();
    for (int i = 0; i < elements.count(); ++i)
        appendRow(*elements.elementAt(i));
    emit changed();
}

MUserGraphElementList MGraphElementRows::elements()
{
    MUserGraphElementList list;
    for (MGraphElementRow* row : m_rows)
        list.add(new MUserGraphElement(row->element()));
    return list;
}

void MGraphElementRows::showErrors(const MUserGraphElementList& drawn)
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const MUserGraphElement* element = drawn.elementAt(int(i));
        m_rows[i]->showError(element ? element->errorText : CString());
    }
}

MGraphElementRow* MGraphElementRows::rowAt(int index) const
{
    return index >= 0 && index < rowCount() ? m_rows[size_t(index)] : nullptr;
}

MGraphElementRow* MGraphElementRows::addRow()
{
    if (rowCount() >= MCustomGraph::maxElements)
        return nullptr;
    MGraphElementRow* row = appendRow(MUserGraphElement());
    row->commandEdit()->setFocus();
    emit changed();
    return row;
}

MGraphElementRow* MGraphElementRows::appendRow(const MUserGraphElement& element)
{
    auto* row = new MGraphElementRow(element, this);
    m_rowsLayout->addWidget(row);
    m_rows.push_back(row);
    connect(row, &MGraphElementRow::changed, this, &MGraphElementRows::changed);
    connect(row, &MGraphElementRow::removeRequested, this, &MGraphElementRows::removeRow);
    return row;
}

void MGraphElementRows::removeRow(MGraphElementRow* row)
{
    const auto found = std::find(m_rows.begin(), m_rows.end(), row);
    if (found == m_rows.end())
        return;
    m_rows.erase(found);
    row->deleteLater();
    row->hide();
    emit changed();
}

MGraphWindowPanel::MGraphWindowPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_xMin = addRange("xMin", -10);
    m_xMax = addRange("xMax", 10);
    m_yMin = addRange("yMin", -10);
    m_yMax = addRange("yMax", 10);
    m_size = new QDoubleSpinBox(this);
    m_size->setObjectName(QStringLiteral("graphSize"));
    m_size->setRange(MCustomGraph::smallestSize / kTwipsPerInch, MCustomGraph::largestSize / kTwipsPerInch);
    m_size->setSingleStep(0.25);
    m_size->setSuffix(tr(" in"));
    m_grid = new QCheckBox(tr("Grid"), this);
    m_grid->setObjectName(QStringLiteral("showGrid"));
    m_labels = new QCheckBox(tr("Numbers on the axes"), this);
    m_labels->setObjectName(QStringLiteral("showLabels"));
    layout->addWidget(new QLabel(tr("x from"), this), 0, 0);
    layout->addWidget(m_xMin, 0, 1);
    layout->addWidget(new QLabel(tr("to"), this), 0, 2);
    layout->addWidget(m_xMax, 0, 3);
    layout->addWidget(new QLabel(tr("Size"), this), 0, 4);
    layout->addWidget(m_size, 0, 5);
    layout->addWidget(new QLabel(tr("y from"), this), 1, 0);
    layout->addWidget(m_yMin, 1, 1);
    layout->addWidget(new QLabel(tr("to"), this), 1, 2);
    layout->addWidget(m_yMax, 1, 3);
    layout->addWidget(m_grid, 1, 4);
    layout->addWidget(m_labels, 1, 5);
    layout->setColumnStretch(6, 1);
    setGraph(MCustomGraph());
    connect(m_size, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &MGraphWindowPanel::changed);
    connect(m_grid, &QCheckBox::toggled, this, &MGraphWindowPanel::changed);
    connect(m_labels, &QCheckBox::toggled, this, &MGraphWindowPanel::changed);
}

QSpinBox* MGraphWindowPanel::addRange(const char* name, int value)
{
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(-MCustomGraph::windowLimit, MCustomGraph::windowLimit);
    box->setValue(value);
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &MGraphWindowPanel::changed);
    return box;
}

void MGraphWindowPanel::setGraph(const MCustomGraph& graph)
{
    const QSignalBlocker blockers[] = {
        QSignalBlocker(m_xMin), QSignalBlocker(m_xMax), QSignalBlocker(m_yMin),  QSignalBlocker(m_yMax),
        QSignalBlocker(m_size), QSignalBlocker(m_grid), QSignalBlocker(m_labels)};
    m_xMin->setValue(graph.xMin);
    m_xMax->setValue(graph.xMax);
    m_yMin->setValue(graph.yMin);
    m_yMax->setValue(graph.yMax);
    m_size->setValue(graph.size / kTwipsPerInch);
    m_grid->setChecked(graph.grid != 0);
    m_labels->setChecked(graph.tickLabels != 0);
}

void MGraphWindowPanel::applyTo(MCustomGraph& graph) const
{
    // A window turned inside out keeps at least one unit each way.
    graph.xMin = qMin(m_xMin->value(), MCustomGraph::windowLimit - 1);
    graph.xMax = qMax(m_xMax->value(), graph.xMin + 1);
    graph.yMin = qMin(m_yMin->value(), MCustomGraph::windowLimit - 1);
    graph.yMax = qMax(m_yMax->value(), graph.yMin + 1);
    graph.size = qBound(MCustomGraph::smallestSize, qRound(m_size->value() * kTwipsPerInch),
                        MCustomGraph::largestSize);
    graph.grid = m_grid->isChecked() ? 1 : 0;
    graph.tickLabels = m_labels->isChecked() ? 1 : 0;
}

void showPlane(MPrintableWidget* preview, std::unique_ptr<MGeometryGraph> plane)
{
    MMathList list;
    list.append(MMathObject(std::unique_ptr<MShape>(plane.release())));
    preview->setMathList(list);
}
