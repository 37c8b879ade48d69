#include "Common/Context/MThreadFontCache.h"

#include <QMutexLocker>
#include <QThread>

MThreadFontCache::MThreadFontCache() = default;

MThreadFontCache::~MThreadFontCache() = default;

const QFont& MThreadFontCache::fontForCurrentThread(const QFont& font)
{
    QMutexLocker lock(&m_mutex);
    std::unique_ptr<QFont>& slot = m_fonts[QThread::currentThreadId()];
    if (!slot)
        slot = std::make_unique<QFont>(font);
    else if (*slot != font)
        *slot = font;
    return *slot;
}

int MThreadFontCache::threadCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_fonts.size());
}

void MThreadFontCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_fonts.clear();
    m_generation.fetch_add(1, std::memory_order_release);
}
