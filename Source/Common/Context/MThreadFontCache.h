#pragma once

// Per-thread copies of a font. Question sets are measured on generator threads
// as well as on the GUI thread, and each thread keeps a QFont object of its own
// rather than sharing one; the mutex guards only the table.

#include <atomic>
#include <memory>
#include <unordered_map>

#include <QFont>
#include <QMutex>

class MThreadFontCache
{
public:
    MThreadFontCache();
    ~MThreadFontCache();
    MThreadFontCache(const MThreadFontCache&) = delete;
    MThreadFontCache& operator=(const MThreadFontCache&) = delete;

    // The calling thread's own copy of font, made on the thread's first call and
    // given the new value when a later call asks for a different font. The object
    // keeps its address for the life of the cache, so the calling thread may hold
    // the reference; other threads never see it.
    const QFont& fontForCurrentThread(const QFont& font);

    // Number of threads that have a copy.
    int threadCount() const;

    // Goes up by one at every clear(). A caller that keeps a reference beyond
    // one call keeps the generation with it and asks again when it changed.
    int generation() const { return m_generation.load(std::memory_order_acquire); }

    // Drops every copy. Shut-down calls it while the Qt application still
    // exists, since fonts must not outlive it.
    void clear();

private:
    mutable QMutex m_mutex;
    std::unordered_map<Qt::HANDLE, std::unique_ptr<QFont>> m_fonts;
    std::atomic<int> m_generation{0};
};
