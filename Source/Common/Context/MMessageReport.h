#pragma once

// MMessageReport: the one way the shared code shows a message box to the
// teacher, below every library that reports one. Tests and tools set a
// reporter that answers instead; without one the box is shown over the window
// that parents dialogs (MAppContext::dialogParent).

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
    // Shows the message (or hands it to the reporter) and gives the answer.
    static int report(int kind, const QString& title, const QString& text);
};
