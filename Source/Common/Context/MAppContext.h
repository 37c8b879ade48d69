#pragma once

// MAppContext: what the shared code needs of the running program, in one
// place below every library that uses it: the description of this program,
// the one open worksheet, the preferences, the diagnostic log, the font cache
// and the window that parents dialogs. The application
// shell derives its application object from it and fills it; a program
// without the shell (the tests of the shared code, benchmarks, fuzz targets)
// gets a plain context of its own on first use.

#include <memory>

#include <QString>

#include "Common/Context/MPreferences.h"
#include "Common/Context/ProgramInfo.h"
#include "Common/Context/MThreadFontCache.h"
#include "Common/ObjectModel/MLogFile.h"

class MDocument;
class QWidget;

// How a context makes and frees its worksheet, whose class belongs to the
// Document folder above this one: contextWorksheet() in Document/MDocument.h.
struct MWorksheetMaker
{
    MDocument* (*make)();
    void (*free)(MDocument*);
};

class MAppContext
{
public:
    // The first context built becomes the one appContext() gives, for the rest
    // of the run: nothing may use it once it is destroyed at exit.
    explicit MAppContext(const MWorksheetMaker& worksheet);
    // Releases the process-wide state the context set up, then the members
    // go in reverse order.
    virtual ~MAppContext();
    MAppContext(const MAppContext&) = delete;
    MAppContext& operator=(const MAppContext&) = delete;

    // Members in the order of construction.
    MThreadFontCache fontCache;
    ProgramInfo programInfo;

    // The worksheet maker of the plain context that appContext() builds on
    // first use when no shell has built one. registerCommonClasses names it,
    // so every program does before it reaches the context.
    static void setPlainWorksheet(const MWorksheetMaker& worksheet);

private:
    std::unique_ptr<MDocument, void (*)(MDocument*)> m_document;

public:
    MDocument& document;
    MPreferences preferences;
    MLogFile log;
    // The parent of every dialog the shared code opens: the main window while it
    // exists, set by the shell; null otherwise.
    QWidget* dialogParent = nullptr;
    QString platformName;

protected:
    // Stops Qt's messages reaching the log and frees the class registry's
    // table. Safe to call more than once.
    void releaseProcessState();
};

// The program's context. It may be read from any thread.
MAppContext& appContext();
