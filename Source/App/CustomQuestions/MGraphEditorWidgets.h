#pragma once

// The parts the graph dialogs share: a row per user graph element (its
// command, colour and line width, and the error text of its last drawing), a
// list of such rows that adds and removes them, and the panel of the plane's
// window, size, grid and labels.

#include <vector>

#include <QWidget>

#include "App/CustomQuestions/MCustomQuestionContent.h"
#include "Common/Graphs/MUserGraphElement.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

class MGraphElementRow : public QWidget
{
    Q_OBJECT

public:
    // The line widths offered, as factors of the command's own pens.
    static constexpr double widths[3] = {0.65, 1.0, 1.5};

    explicit MGraphElementRow(const MUserGraphElement& element, QWidget* parent = nullptr);

    // The element as the row's controls give it.
    const MUserGraphElement& element();
    void setColour(qint32 colour);
    // Shows the error of the element's last drawing (nothing when empty).
    void showError(const CString& error);
    QString errorText() const;
    QLineEdit* commandEdit() const { return m_command; }

signals:
    void changed();
    void removeRequested(MGraphElementRow* row);

private slots:
    void chooseColour();

private:
    void showColour();

    MUserGraphElement m_element;
    QLineEdit* m_command;
    QPushButton* m_colour;
    QComboBox* m_width;
    QLabel* m_error;
};

class MGraphElementRows : public QWidget
{
    Q_OBJECT

public:
    explicit MGraphElementRows(QWidget* parent = nullptr);

    void setElements(const MUserGraphElementList& elements);
    MUserGraphElementList elements();
    // Each row shows the error text of the element at its place in the drawn list.
    void showErrors(const MUserGraphElementList& drawn);
    int rowCount() const { return int(m_rows.size()); }
    MGraphElementRow* rowAt(int index) const;

signals:
    void changed();

public slots:
    MGraphElementRow* addRow();

private slots:
    void removeRow(MGraphElementRow* row);

private:
    MGraphElementRow* appendRow(const MUserGraphElement& element);

    QVBoxLayout* m_rowsLayout;
    std::vector<MGraphElementRow*> m_rows;
};

class MGraphWindowPanel : public QWidget
{
    Q_OBJECT

public:
    explicit MGraphWindowPanel(QWidget* parent = nullptr);

    // Window, size, grid and labels to and from a graph (its elements untouched).
    void setGraph(const MCustomGraph& graph);
    void applyTo(MCustomGraph& graph) const;

signals:
    void changed();

private:
    QSpinBox* addRange(const char* name, int value);

    QSpinBox* m_xMin;
    QSpinBox* m_xMax;
    QSpinBox* m_yMin;
    QSpinBox* m_yMax;
    QDoubleSpinBox* m_size;
    QCheckBox* m_grid;
    QCheckBox* m_labels;
};

class MGeometryGraph;
class MPrintableWidget;

// Shows a plane in a preview through a math list that holds it.
void showPlane(MPrintableWidget* preview, std::unique_ptr<MGeometryGraph> plane);
