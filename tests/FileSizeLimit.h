#pragma once

// A disk that fills up, for the tests of saving: while a FileSizeLimit lives,
// no file this process writes can grow beyond the given number of bytes (the
// write fails with "File too large", as a full disk fails with "No space left
// on device"). It needs no mount and works for every user.

#include <csignal>

#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_kept);
        // Without this the kernel ends the process at the limit.
        m_keptHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_kept;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_kept);
        std::signal(SIGXFSZ, m_keptHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_kept{};
    void (*m_keptHandler)(int) = nullptr;
};
