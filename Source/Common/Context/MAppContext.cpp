#include "Common/Context/MAppContext.h"

#include "Common/ObjectModel/CObject.h"

namespace {

MAppContext* g_context = nullptr;

} // namespace

MAppContext::MAppContext()
    : m_document(newDocument(), &deleteDocument), document(*m_document), log(CString(), 1, true),
      platformName(QStringLiteral("Win"))
{
    if (!g_context)
        g_context = this;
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
    freeClassRegistry();
}

// The lower libraries' views of the context.
MLogFile& programLog()
{
    return appContext().log;
}

MAppContext& appContext()
{
    if (!g_context) {
        // Built on first use and registered by its constructor.
        static MAppContext standalone;
        (void)standalone;
    }
    return *g_context;
}
