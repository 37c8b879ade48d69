// Compressed blocks crafted to exhaust memory or time: each is refused as a
// damaged file within a second and without allocating more than the limit of
// a real worksheet, while the largest real worksheets still inflate.

#include "Common/Document/MBoundedInflate.h"

#include <chrono>
#include <random>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/resource.h>
#include <zlib.h>

#include "Common/ObjectModel/CArchive.h"
#include "MDocumentTestSupport.h"

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Deflates 'zeros' zero bytes after 'prefix' (level 1 for the zeros, stored
// for the prefix when 'storePrefix'), with 'stated' as the qCompress length.
QByteArray zerosBlock(const QByteArray& prefix, qint64 zeros, quint32 stated, bool storePrefix = false)
{
    z_stream stream{};
    deflateInit(&stream, storePrefix ? 0 : 1);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(stated, out.data());
    QByteArray chunk(int(kMiB), '\0');
    QByteArray room(int(kMiB), '\0');
    const auto pump = [&](const char* data, qint64 size, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = uInt(size);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(room.data());
            stream.avail_out = uInt(room.size());
            deflate(&stream, flush);
            out.append(room.constData(), room.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    };
    pump(prefix.constData(), prefix.size(), Z_NO_FLUSH);
    if (storePrefix)
        deflateParams(&stream, 1, Z_DEFAULT_STRATEGY);
    for (qint64 left = zeros; left > 0; left -= kMiB)
        pump(chunk.constData(), qMin(left, kMiB), Z_NO_FLUSH);
    pump(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

QByteArray noise(int size)
{
    std::mt19937 random(7);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

// The file container around a compressed block, with a true checksum.
QByteArray containerAround(const QByteArray& compressed)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << qint32(8012006) << qint32(3132007) << qint32(8152008) << qint32(4082010) << qint32(3) << qint32(2);
    ar << quint16(qChecksum(compressed.constData(), uint(compressed.size())));
    ar << compressed;
    ar.close();
    return buffer.data();
}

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
    QByteArray content = doc.storeContent();
    const QByteArray sheet = qCompress(content);
    struct Shape
    {
        const char* name;
        QByteArray file;
    };
    const quint32 hugeZeros = quint32(300 * kMiB);
    // Inside both caps: stored noise makes the ratio look honest.
    const QByteArray honestLooking = zerosBlock(noise(int(kMiB)), 150 * kMiB, quint32(151 * kMiB), true);
    QByteArray trailing = sheet + QByteArray(int(kMiB), '\0');
    const Shape shapes[] = {
        {"300 MB of zeros, stated truly", containerAround(zerosBlock({}, hugeZeros, hugeZeros))},
        {"300 MB of zeros, stated as a small sheet", containerAround(zerosBlock({}, hugeZeros, 1000))},
        {"150 MB of zeros behind noise, within the caps", containerAround(honestLooking)},
        {"a sheet, then zeros inside the block", containerAround(trailing)},
        {"a sheet whose stream is cut short", containerAround(sheet.left(sheet.size() - 20))},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        messages.clear();
        const long before = peakKiB();
        const auto start = std::chrono::steady_clock::now();
        MDocument keeper;
        keeper.reset();
        keeper.sets.addTail(makeSet(2));
        QByteArray bytes = shape.file;
        QBuffer input(&bytes);
        EXPECT_FALSE(keeper.loadFromDevice(&input));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
        EXPECT_LT(peakKiB() - before, 200 * 1024);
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
    const auto start = std::chrono::steady_clock::now();
    MDocument loaded;
    EXPECT_FALSE(loaded.loadFromFile(path));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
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

} // namespace
