#pragma once

// MCustomQuestionOptions: the custom question editor. The teacher types the
// question, its answer and up to NumChoices - 1 wrong choices in math text
// (highlighted as it is typed, with menus that insert math), picks the
// question type, gives the question or any choice a graph, and sees the
// question in the preview as it will print. The editor holds its working copy
// of the content; the set takes it over when the editor is accepted.

#include <QHash>
#include <QString>

#include "App/CustomQuestions/MCustomQuestionContent.h"
#include "Common/Document/MQueryOptions.h"

class MMathTextHighlighter;
class MResizingPlainTextEdit;
class QMenu;
class QAbstractButton;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QToolButton;

class MCustomQuestionOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MCustomQuestionOptions(QWidget* parent = nullptr);
    ~MCustomQuestionOptions() override;

    void exchangeOptions(MDataExchange& dx) override;
    // Follows the preference NumChoices and the graphs before the first
    // samples are made.
    void callOptionsChanged() override;
    // Sets the bigger-icon style on the insert menus and fills the table of
    // insert entries when it is still empty.
    void buildInsertMenus();
    // A question of a topic opened here has no directions of its own.
    void setConvertingQuestion(bool converting);

    // The number of wrong-choice fields shown (NumChoices - 1).
    int shownWrongChoices() const;
    MResizingPlainTextEdit* textField(int index) const;
    QMenu* mathMenu() const { return m_mathMenu; }
    QMenu* symbolMenu() const { return m_symbolMenu; }
    // Puts math text into the text field that last had the focus.
    void insertMathText(const QString& text);
    // The width in drawing units at which the preview wraps the question
    // text: the preview's width less the question number, at most the page's
    // line.
    int previewWrapWidth() const;

    MCustomQuestionContent working;
    // 0 free response, 1 multiple choice.
    qint32 typeIndex = 0;

public slots:
    void on_help_clicked();
    void optionsChanged() override;
    void editQuestionGraph();
    void editChoiceGraph(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    QGridLayout* buildFields();
    QHBoxLayout* buildButtons();
    QPushButton* addGraphButton(const char* name);
    void updateControlStates();
    void exchangeWrongChoices(MDataExchange& dx);

    // [0] question, [1] answer, [2..5] wrong choices.
    MResizingPlainTextEdit* m_fields[6] = {};
    QPushButton* m_graphButtons[6] = {};
    MMathTextHighlighter* m_highlighters[6] = {};
    QAbstractButton* m_freeResponse = nullptr;
    MResizingPlainTextEdit* m_lastField = nullptr;
    QMenu* m_mathMenu = nullptr;
    QMenu* m_symbolMenu = nullptr;
    QToolButton* m_insertMath = nullptr;
    QToolButton* m_insertSymbol = nullptr;
    bool m_converting = false;
    QWidget* m_previewViewport = nullptr;
    int m_previewWidth = 0;
};

// The insert-menu entries of the editor: entry name to the math text it
// inserts. Created empty before main, filled when the menus are first built.
QHash<QString, QString>& insertMenuEntries();
