#pragma once

// The progress of a long command of the main window (printing, writing a PDF,
// opening a large worksheet): a window-modal progress dialog with the count of
// what is done and a Cancel. It shows itself only once the command is likely
// to take more than about half a second, so a short command shows nothing;
// once shown, every step lets the window repaint and the Cancel be pressed.

#include <functional>
#include <memory>

#include <QString>

class QProgressDialog;
class QWidget;

class MWorkProgress
{
public:
    // total steps; the dialog's object name ends in "Progress".
    MWorkProgress(QWidget* parent, const QString& objectName, const QString& title, int total);
    ~MWorkProgress();
    MWorkProgress(const MWorkProgress&) = delete;
    MWorkProgress& operator=(const MWorkProgress&) = delete;

    // The label and the count done so far; false once Cancel was pressed.
    bool step(int done, const QString& label);
    bool cancelled() const;
    // From here on the command goes to its end: the Cancel is greyed at once.
    void disableCancel();
    // Shows the dialog at once (for a command known to be long).
    void showNow(const QString& label);
    QProgressDialog* dialog() const { return m_dialog.get(); }

    // How long a command must be expected to take before its progress shows.
    static constexpr int showAfterMs = 500;

    // Called at every step once the count has moved (tests press Cancel
    // through it); empty for none.
    using StepObserver = std::function<void(MWorkProgress&, int done)>;
    static void setStepObserver(StepObserver observer);

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

// Lets the window repaint where a dialog that has just been answered stood,
// before a long command starts.
void repaintUnderClosedDialog(QWidget* dialog);
