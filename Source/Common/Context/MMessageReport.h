#pragma once

// MMessageReport: the one way the shared code shows a message box to the
// teacher, below every library that reports one. Tests and tools set a
// reporter that answers instead. Without one the message goes to the
// presenter, which a program with windows sets (messageBoxPresenter() of
// Document/MMessageBoxes.h shows a standard box over the window that parents
// dialogs); with neither, the message is logged and a question is answered No.

#include <functional>

#include <QString>

class MMessageReport
{
public:
    // Kinds of message.
    enum Kind { warningMessage = 0, informationMessage = 1, questionMessage = 2 };
    // Answers of a question message.
    enum { answerNo = 0, answerYes = 1 };
    // Receives every message box; its result answers a question.
    using Reporter = std::function<int(int kind, const QString& title, const QString& text)>;

    static void setReporter(Reporter reporter);
    // The reporter set, or an empty function.
    static const Reporter& reporter();
    // How the program shows a message when no reporter is set.
    static void setPresenter(Reporter presenter);
    // Shows the message (or hands it to the reporter) and gives the answer.
    static int report(int kind, const QString& title, const QString& text);
};
