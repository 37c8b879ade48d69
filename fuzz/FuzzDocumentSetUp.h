#pragma once

// Shared start of the targets that read worksheets: the application, every
// topic and custom question class registered, default preferences, and no
// dialog that would wait.

#include "FuzzSetUp.h"

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Topics/MTopicRegistration.h"

inline void fuzzSetUpDocuments()
{
    fuzzSetUpApplication();
    registerTopicClasses();
    registerCustomQuestionClasses();
    appContext().programInfo.initialize();
    appContext().preferences.setDefaults();
    appContext().preferences.showReadOnlyNotice = 0;
    // Message boxes would wait for a click; every question is answered "no".
    MDocument::setMessageReporter([](int, const QString&, const QString&) { return MDocument::answerNo; });
}
