#include "Common/Document/MMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "Common/Context/MAppContext.h"

namespace {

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

MMessageReport::Reporter messageBoxPresenter()
{
    return [](int kind, const QString& title, const QString& text) {
        // A message that comes during a wait (reading a worksheet) is answered
        // with the ordinary pointer, not the wait cursor.
        const bool waiting = QApplication::overrideCursor() != nullptr;
        if (waiting)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int answer = showMessage(appContext().dialogParent, kind, title, text);
        if (waiting)
            QApplication::restoreOverrideCursor();
        return answer;
    };
}
