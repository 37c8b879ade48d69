#include "Common/Context/MMessageReport.h"

#include <QApplication>
#include <QMessageBox>

#include "Common/Context/MAppContext.h"

namespace {

MMessageReport::Reporter& currentReporter()
{
    static MMessageReport::Reporter reporter;
    return reporter;
}

// The message as a standard box; the answer as report gives it.
int showMessage(QWidget* parent, int kind, const QString& title, const QString& text)
{
    switch (kind) {
    case MMessageReport::questionMessage:
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
                       QMessageBox::Yes
                   ? MMessageReport::answerYes
                   : MMessageReport::answerNo;
    case MMessageReport::informationMessage:
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
        return 0;
    default:
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
        return 0;
    }
}

} // namespace

void MMessageReport::setReporter(Reporter reporter)
{
    currentReporter() = std::move(reporter);
}

const MMessageReport::Reporter& MMessageReport::reporter()
{
    return currentReporter();
}

int MMessageReport::report(int kind, const QString& title, const QString& text)
{
    if (currentReporter())
        return currentReporter()(kind, title, text);
    QWidget* parent = appContext().dialogParent;
    // A message that comes during a wait (reading a worksheet) is answered
    // with the ordinary pointer, not the wait cursor.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = showMessage(parent, kind, title, text);
    if (waiting)
        QApplication::restoreOverrideCursor();
    return answer;
}
