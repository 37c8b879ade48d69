// Compressed blocks crafted to exhaust memory or time: each is refused as a
// damaged file within a second and without allocating more than the limit of
// a real worksheet, while the largest real worksheets still inflate.

#include "Common/Document/MBoundedInflate.h"

#include <random>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "CpuTimer.h"
#include "MDocumentBombs.h"
#include "MDocumentTestSupport.h"

namespace {

// The address sanitizer keeps freed blocks in quarantine and pads every block,
// which raises the peak, and its checks slow every step.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kSanitizerFactor = 3;
#else
constexpr long kSanitizerFactor = 1;
#endif

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class DocumentBomb : public DocumentTest
{
};

TEST_F(DocumentBomb, EveryBombShapeIsRefusedQuicklyWithinAMemoryBound)
{
    addSet(3);
    const QByteArray content = doc.storeContent();
    const std::vector<BombShape> shapes = bombShapes(content);
    for (const BombShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        messages.clear();
        const long before = peakKiB();
        const CpuTimer timer;
        MDocument keeper;
        keeper.reset();
        keeper.sets.addTail(makeSet(2));
        QByteArray bytes = shape.file;
        QBuffer input(&bytes);
        EXPECT_FALSE(keeper.loadFromDevice(&input));
        EXPECT_LT(timer.elapsedMs(), 1000.0 * kSanitizerFactor);
        EXPECT_LT(peakKiB() - before, 200 * 1024 * kSanitizerFactor);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File"));
        EXPECT_FALSE(messages[0].text.contains(QStringLiteral("saved with a newer version")));
        EXPECT_EQ(keeper.questionCount(), 2);
    }
}

TEST_F(DocumentBomb, ASheetFollowedByGigabytesOfZerosIsRefusedWithoutReadingThem)
{
    addSet(3);
    QByteArray file;
    ASSERT_TRUE(doc.storeFileBytes(file));
    QTemporaryDir dir;
    const QString path = dir.filePath("padded.ov-zt");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(file), file.size());
    // A sparse file: two gigabytes of zeros that take no room on the disk.
    ASSERT_TRUE(out.resize(file.size() + 2 * 1024 * kMiB));
    out.close();
    const long before = peakKiB();
    const CpuTimer timer;
    MDocument loaded;
    EXPECT_FALSE(loaded.loadFromFile(path));
    EXPECT_LT(timer.elapsedMs(), 1000.0);
    EXPECT_LT(peakKiB() - before, 64 * 1024);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File"));
}

// Where memory is limited, a block that asks for more than there is must not
// end the program: it is a damaged file like any other.
TEST_F(DocumentBomb, AnAllocationThatFailsIsADamagedFile)
{
    const QByteArray file =
        containerAround(zerosBlock(noise(int(kMiB)), 150 * kMiB, quint32(151 * kMiB), true));
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    ASSERT_GT(pages, 0);
    rlimit kept{};
    getrlimit(RLIMIT_AS, &kept);
    rlimit tight = kept;
    tight.rlim_cur = rlim_t(pages * 4096 + 64 * kMiB);
    QByteArray bytes = file;
    QBuffer input(&bytes);
    MDocument keeper;
    keeper.reset();
    setrlimit(RLIMIT_AS, &tight);
    const bool loaded = keeper.loadFromDevice(&input);
    setrlimit(RLIMIT_AS, &kept);
    EXPECT_FALSE(loaded);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File"));
}

TEST_F(DocumentBomb, RealSheetsInflateWellInsideTheLimits)
{
    for (int i = 0; i < 40; ++i)
        addSet(5);
    const QByteArray content = doc.storeContent();
    const QByteArray compressed = qCompress(content);
    const MInflateLimits limits;
    EXPECT_LT(content.size() / compressed.size(), limits.maxRatio / 4);
    bool ok = false;
    EXPECT_EQ(boundedUncompress(compressed, &ok), content);
    EXPECT_TRUE(ok);

    // The largest real sheets inflate to about 66 MB.
    std::mt19937 random(11);
    QByteArray large(int(70 * kMiB), '\0');
    for (char& c : large)
        c = char('a' + random() % 16);
    const QByteArray packed = qCompress(large, 1);
    EXPECT_EQ(boundedUncompress(packed, &ok), large);
    EXPECT_TRUE(ok);
}

// The compressor of snapshots and files gives qCompress's bytes at every
// level, for input whose output outgrows its first room several times and for
// none at all, and keeps no spare room.
TEST_F(DocumentBomb, CompactCompressGivesTheBytesOfQCompress)
{
    for (int i = 0; i < 40; ++i)
        addSet(5);
    std::mt19937 random(5);
    QByteArray noise(int(3 * kMiB), '\0');
    for (char& c : noise)
        c = char(random());
    const std::vector<QByteArray> inputs = {QByteArray(), QByteArray("x"), doc.storeContent(), noise};
    for (const QByteArray& input : inputs) {
        for (int level : {-1, 1, 9, 12}) {
            const QByteArray packed = compactCompress(input, level);
            EXPECT_EQ(packed, qCompress(input, level)) << input.size() << " bytes at level " << level;
            EXPECT_LE(packed.capacity(), packed.size() + 16);
        }
    }
}

} // namespace
