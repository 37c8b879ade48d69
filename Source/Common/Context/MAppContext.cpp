#include "Common/Context/MAppContext.h"

#include "Common/ObjectModel/CObject.h"

namespace {

MAppContext* g_context = nullptr;
MWorksheetMaker g_plainWorksheet = {nullptr, nullptr};

} // namespace

MAppContext::MAppContext(const MWorksheetMaker& worksheet)
    : m_document(worksheet.make(), worksheet.free), document(*m_document), log(CString(), 1, true),
      platformName(QStringLiteral("Win"))
{
    if (!g_context) {
        g_context = this;
        setProgramLog(&log);
    }
}

MAppContext::~MAppContext()
{
    releaseProcessState();
}

void MAppContext::releaseProcessState()
{
    // Qt messages sent while static objects are destroyed must not reach the log
    // that is going away with this object.
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    if (previous != logMessageHandler)
        qInstallMessageHandler(previous);
    if (g_context == this)
        setProgramLog(nullptr);
    freeClassRegistry();
}

void MAppContext::setPlainWorksheet(const MWorksheetMaker& worksheet)
{
    g_plainWorksheet = worksheet;
}

MAppContext& appContext()
{
    if (!g_context) {
        if (!g_plainWorksheet.make)
            qFatal("The application context was asked for before registerCommonClasses named its worksheet");
        // Built on first use and registered by its constructor.
        static MAppContext standalone(g_plainWorksheet);
        (void)standalone;
    }
    return *g_context;
}
