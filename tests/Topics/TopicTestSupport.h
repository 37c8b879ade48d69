#pragma once

// Shared helpers of the topic tests: creating topics by class name, storing
// and loading sets, catching the warnings that reach the log, and drawing a
// page of questions for a look.

#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "Common/ObjectModel/CString.h"

class MExpQuestion;
class MGenerator;
class MQuestion;

// A new generator of the registered class; null when the name is unknown.
std::unique_ptr<MGenerator> createTopic(const char* className);
// The set as the archive writes it (base part, questions, topic part).
QByteArray storeSet(MGenerator& set);
// A fresh object of the set's class loaded from the bytes; null when loading threw.
std::unique_ptr<MGenerator> loadSet(const char* className, const QByteArray& bytes);
// Drops the dialogs released with deferred deletion.
void flushDeferredDeletes();
// Draws the questions one below the other on a white page and saves it.
bool saveQuestionPage(MGenerator& set, const QString& path);

// Collects the warnings (the lines that reach the log) while it lives.
class WarningCatcher
{
public:
    WarningCatcher();
    ~WarningCatcher();
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    QStringList lines() const;
    bool contains(const QString& text) const;
};
