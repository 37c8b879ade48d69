#pragma once

// CPU time of the calling thread, for tests that bound how much work a call
// does. Unlike wall-clock time it does not grow when the machine is busy with
// other test programs.

#include <ctime>

// How many times slower than an optimised build the code under test runs, for
// limits on CPU time: the address and undefined-behaviour sanitizers slow the
// expression code seven to ten times where a question builds and compares
// many trees (every node an allocation they watch), and a busy machine adds to
// a thread's CPU time through shared caches, so the limit allows twice that;
// an unoptimised build runs up to ten times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kCpuTimeBuildFactor = 20.0;
#elif !defined(__OPTIMIZE__)
constexpr double kCpuTimeBuildFactor = 10.0;
#else
constexpr double kCpuTimeBuildFactor = 1.0;
#endif

class CpuTimer
{
public:
    CpuTimer() { start(); }
    void start() { m_start = now(); }
    // Milliseconds of CPU time this thread has used since start().
    double elapsedMs() const { return (now() - m_start) * 1000.0; }

private:
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    double m_start = 0.0;
};
