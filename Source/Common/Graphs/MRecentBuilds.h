#pragma once

// The figures this thread built last, each under a key of what it was built
// from (the build's arguments and the settings it reads). A figure built again
// from the same takes the kept one's parts, which the two then share. Each
// thread keeps its own few, so no lock is needed and a pool thread's figures
// never reach another thread.

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

#include <QByteArray>

template <class Figure, std::size_t kept = 8> class MRecentBuilds
{
public:
    static MRecentBuilds& ofThread()
    {
        thread_local MRecentBuilds builds;
        return builds;
    }
    const Figure* find(const QByteArray& key) const
    {
        for (const auto& entry : m_builds) {
            if (entry.first == key)
                return entry.second.get();
        }
        return nullptr;
    }
    void add(QByteArray key, const Figure& figure)
    {
        if (m_builds.size() >= kept)
            m_builds.pop_front();
        m_builds.emplace_back(std::move(key), std::make_unique<Figure>(figure));
    }

private:
    std::deque<std::pair<QByteArray, std::unique_ptr<Figure>>> m_builds;
};
