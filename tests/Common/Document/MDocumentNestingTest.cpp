// A worksheet of read-only sets nested inside each other, level by level
// through nested archives, is refused as a damaged file within a second and
// in a bounded address space, however deep it goes: the depth limit and the
// bytes read hold for the whole load, nested archives included.

#include <QBuffer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CpuTimer.h"
#include "MDocumentNesting.h"
#include "MDocumentTestSupport.h"

namespace {

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The address space this process maps now, in bytes.
rlim_t mappedBytes()
{
    FILE* status = fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (status) {
        if (fscanf(status, "%lu", &pages) != 1)
            pages = 0;
        fclose(status);
    }
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

// What the child reports through its exit code.
enum Outcome { refused = 0, loaded = 1, wrongMessage = 2, tooSlow = 3, tooMuchMemory = 4, keptChanged = 5 };

class DocumentNesting : public DocumentTest
{
protected:
    // Loads the sheet into a worksheet holding two questions, in a child
    // whose address space may grow by 256 MB at most.
    Outcome loadInChild(const QByteArray& sheet)
    {
        const pid_t child = fork();
        if (child == 0) {
            rlimit limit{mappedBytes() + (rlim_t(256) << 20), RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &limit);
            _exit(loadHere(sheet));
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return WIFEXITED(status) ? Outcome(WEXITSTATUS(status)) : loaded;
    }

    Outcome loadHere(QByteArray sheet)
    {
        MDocument keeper;
        keeper.reset();
        keeper.sets.addTail(makeSet(2));
        messages.clear();
        const long before = peakKiB();
        const CpuTimer timer;
        QBuffer input(&sheet);
        const bool ok = keeper.loadFromDevice(&input);
        const double ms = timer.elapsedMs();
        if (ok)
            return loaded;
        if (messages.size() != 1 || messages[0].title != QStringLiteral("Corrupted File"))
            return wrongMessage;
        if (ms > 1000.0)
            return tooSlow;
        if (peakKiB() - before > 32 * 1024)
            return tooMuchMemory;
        return keeper.questionCount() == 2 ? refused : keptChanged;
    }
};

TEST_F(DocumentNesting, NestedReadOnlySetsAreRefusedQuicklyInBoundedMemory)
{
    // Within the depth limit the innermost set, which has no question list,
    // makes the file damaged; beyond it the limit does.
    for (int depth : {1000, 4000, 8000, 16000, 64000}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(loadInChild(nesting::nestedSheet(depth)), refused);
    }
}

} // namespace
