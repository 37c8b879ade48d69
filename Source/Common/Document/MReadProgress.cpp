#include "Common/Document/MReadProgress.h"

#include <QScopedValueRollback>

#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/CArchive.h"

namespace {

thread_local MReadProgress* t_progress = nullptr;

} // namespace

MReadProgress::MReadProgress(Observer observer) : m_observer(std::move(observer)), m_outer(t_progress)
{
    t_progress = this;
}

MReadProgress::~MReadProgress()
{
    t_progress = m_outer;
}

MReadProgress::Content::Content(qint64 bytes) : m_outer(t_progress ? t_progress->m_content : 0)
{
    if (t_progress && !t_progress->m_observing)
        t_progress->m_content = bytes;
}

MReadProgress::Content::~Content()
{
    if (t_progress && !t_progress->m_observing)
        t_progress->m_content = m_outer;
}

void MReadProgress::reached(const CArchive& ar)
{
    MReadProgress* progress = t_progress;
    if (!progress || progress->m_content <= 0 || progress->m_observing || !progress->m_observer)
        return;
    const double left = double(ar.bytesLeft()) / double(progress->m_content);
    // A record read again from bytes of its own (a set turned back into its
    // topic) has less left than the content: the part done never goes back.
    progress->m_done = qMax(progress->m_done, qBound(0.0, 1.0 - left, 1.0));
    bool goOn = true;
    {
        const QScopedValueRollback<bool> observing(progress->m_observing, true);
        // Whatever the events read meanwhile is no part of this worksheet: the
        // planes it reads are not noted for sharing with this worksheet's.
        const MShapeReadSharing aside;
        goOn = progress->m_observer(progress->m_done);
    }
    if (!goOn)
        throw MReadCancelled();
}
