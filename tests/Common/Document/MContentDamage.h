#pragma once

// Damage inside the content of a saved sheet that leaves the file's checksum
// true, of the kinds mutation fuzzing of saved sheets met: the set list's
// name changed, datum versions zeroed, the value count one short, bytes left
// inside the set list's record, bytes after the content. Each must make the
// file refused as damaged, never open it with fewer sets or settings.

#include <random>
#include <vector>

#include <QByteArray>
#include <QtEndian>

namespace sheetDamage {

// A datum is its version word, its type code, the name's length byte (for
// names under 255 bytes) and the name, then its value: the first datum of the
// name begins here.
inline int datumAt(const QByteArray& bytes, const char* name)
{
    return bytes.indexOf(name) - 1 - 4 - 4;
}

// The content's named values: the list's version and count, then the datum
// of "GenericList", whose value is the nested record's int64 length and the
// record.
inline int setListNameAt(const QByteArray& content)
{
    return content.indexOf("GenericList");
}
inline int setListDatumAt(const QByteArray& content)
{
    return datumAt(content, "GenericList");
}
inline int valueListAt(const QByteArray& content)
{
    return setListDatumAt(content) - 8;
}

// One byte of "GenericList" changed.
inline QByteArray renamedSetList(QByteArray content)
{
    content[setListNameAt(content) + 10] = 'T';
    return content;
}

// Zeros over the version word of the set list's datum and what follows it.
inline QByteArray zeroedDatumVersions(QByteArray content, int zeros = 40)
{
    content.replace(setListDatumAt(content), zeros, QByteArray(zeros, '\0'));
    return content;
}

// The value count one short: the last value stays after the list.
inline QByteArray listEndingEarly(QByteArray content)
{
    char* count = content.data() + valueListAt(content) + 4;
    qToLittleEndian<qint32>(qFromLittleEndian<qint32>(count) - 1, count);
    return content;
}

// The set list's record made longer by bytes its object does not read.
inline QByteArray setListWithBytesLeft(QByteArray content, int extra = 3)
{
    char* length = content.data() + setListNameAt(content) + 11;
    const qint64 n = qFromLittleEndian<qint64>(length);
    qToLittleEndian<qint64>(n + extra, length);
    content.insert(setListNameAt(content) + 11 + 8 + int(n), QByteArray(extra, '\x01'));
    return content;
}

inline QByteArray randomBytes(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

struct DamagedContent
{
    const char* name;
    QByteArray content;
};

// One of each kind, named as its reproducer in tests/data/fuzz/loader/.
inline std::vector<DamagedContent> damagedContents(const QByteArray& content)
{
    return {
        {"renamed-generic-list", renamedSetList(content)},
        {"zeroed-datum-versions", zeroedDatumVersions(content)},
        {"content-random-tail", content + randomBytes(1500, 1500)},
        {"content-appended-ee", content + QByteArray(1024, '\xEE')},
        {"value-count-one-short", listEndingEarly(content)},
        {"set-list-bytes-left", setListWithBytesLeft(content)},
    };
}

} // namespace sheetDamage
