#pragma once

// CArchive: the one serialisation stream. It writes and reads plain values and
// graphs of CObject objects as little-endian bytes over a QIODevice; each class
// name and each object is written once per stream and referred to by index later.

#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QVector>
#include <QtEndian>

#include "Common/ObjectModel/CObject.h"

class MPointerIndexMap;
class QBuffer;
class QIODevice;
class QTransform;
class CSize;
class CRect;

class CArchive : public CObject
{
public:
    enum Mode { store = 0, load = 1, closed = 2 };

    CArchive(QIODevice* device, int mode);
    ~CArchive() override;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool isLoading() const { return m_mode == load; }
    bool isStoring() const { return m_mode == store; }
    int mode() const { return m_mode; }
    // Storing, the bytes written so far are handed to the device first, so
    // the device's position and contents are those of the stream. Loading,
    // the device stands where the stream does, and the stream reads through
    // the device from then on, so that whoever holds it may read or move it.
    QIODevice* device() const;
    // Detaches the device; false when the stream met a failure on the way
    // (bytes the device did not take, or data read past its end).
    bool close();

    // Deepest nesting of objects that readObject accepts.
    static constexpr int maxLoadDepth = 2000;
    // The highest entry index that can be given out.
    static constexpr qint32 maxIndex = 0x3FFFFFFD;

    // Bytes the device still holds for reading; used to bound lengths and counts
    // read from the stream before anything is allocated.
    qint64 bytesLeft() const;
    // Throws MArchiveTruncated when a length or count read from the stream
    // (items of at least 'unitSize' bytes each) is negative or cannot be
    // satisfied by what is left.
    void checkAvailable(qint64 count, qint64 unitSize = 1) const;
    // Throws when a record that fills its device was not read whole: bytes
    // left after it (MArchiveException), or a read past its end
    // (MArchiveTruncated). The program writes no byte after a record.
    void checkReadWhole() const;

    // Reading a value from memory is a copy out of the bytes, storing one a
    // copy into the archive's buffer: defined here, so that a figure's
    // thousands of values cost no call each.
    CArchive& operator>>(qint8& value) { return getLittleEndian(value); }
    CArchive& operator>>(quint8& value) { return getLittleEndian(value); }
    CArchive& operator>>(qint16& value) { return getLittleEndian(value); }
    CArchive& operator>>(quint16& value) { return getLittleEndian(value); }
    CArchive& operator>>(qint32& value) { return getLittleEndian(value); }
    CArchive& operator>>(quint32& value) { return getLittleEndian(value); }
    CArchive& operator>>(qint64& value) { return getLittleEndian(value); }
    CArchive& operator>>(double& value);
    CArchive& operator>>(bool& value)
    {
        qint8 byte = 0;
        getLittleEndian(byte);
        value = byte != 0;
        return *this;
    }
    CArchive& operator<<(qint8 value) { return putLittleEndian(value); }
    CArchive& operator<<(quint8 value) { return putLittleEndian(value); }
    CArchive& operator<<(qint16 value) { return putLittleEndian(value); }
    CArchive& operator<<(quint16 value) { return putLittleEndian(value); }
    CArchive& operator<<(qint32 value) { return putLittleEndian(value); }
    CArchive& operator<<(quint32 value) { return putLittleEndian(value); }
    CArchive& operator<<(qint64 value) { return putLittleEndian(value); }
    CArchive& operator<<(double value)
    {
        quint64 bits = 0;
        static_assert(sizeof bits == sizeof value, "a double is eight bytes");
        std::memcpy(&bits, &value, sizeof bits);
        return putLittleEndian(bits);
    }
    CArchive& operator<<(bool value) { return *this << static_cast<qint8>(value ? 1 : 0); }

    int read(char* buffer, int length);
    // Up to 'length' of the next bytes, which stay unread.
    int peek(char* buffer, int length) const;
    void write(const char* buffer, int length);
    // A count read from the stream is checked against the bytes left (each
    // counted item takes at least one byte); a larger or negative count throws
    // MArchiveTruncated.
    int readCount();
    void writeCount(quint32 count);
    // Reads the int32 schema that begins a record: a schema above 'newest'
    // throws MLoadingFutureVersionException, one below 'oldest' (1 unless the
    // record has an older form, such as 0, that is still read)
    // MArchiveUnknownSchema.
    qint32 readSchema(qint32 newest, qint32 oldest = 1);

    CArchive& operator>>(CString& text);
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(QByteArray& bytes);
    CArchive& operator<<(const QByteArray& bytes);
    CArchive& operator>>(QTransform& transform);
    CArchive& operator<<(const QTransform& transform);
    CArchive& operator>>(QIODevice*& device);
    CArchive& operator>>(QBuffer& buffer);
    CArchive& operator<<(QIODevice* device);
    CArchive& operator>>(CSize& size);
    CArchive& operator<<(const CSize& size);
    CArchive& operator>>(CRect& rect);
    CArchive& operator<<(const CRect& rect);

    void writeObject(const CObject* object);
    // Objects that several owners share stand in the stream once for each
    // owner, in full, as if each held a copy of its own: the objects written
    // while a SharedPart lives are forgotten when it ends, so that the next
    // owner writes them afresh (with new indices, as a reader numbers them).
    class SharedPart
    {
    public:
        explicit SharedPart(CArchive& ar);
        ~SharedPart();
        SharedPart(const SharedPart&) = delete;
        SharedPart& operator=(const SharedPart&) = delete;

    private:
        CArchive& m_archive;
        size_t m_first;
    };
    // A shared part written through `write`, as in a SharedPart. Met again in
    // this archive, the part is the bytes it was stored as the first time,
    // when those say nothing of where they stand: they numbered no new class
    // and referred to no object met before (what they number is counted on
    // all the same). The archive holds the part until it is destroyed, so no
    // other object takes its place in memory meanwhile.
    void writeSharedPart(const std::shared_ptr<const void>& part, const std::function<void()>& write);
    CObject* readObject(const CRuntimeClass* expected);
    // The same, telling whether the object was made by this read (and so
    // belongs to the reader) or is a reference to one met earlier.
    CObject* readObject(const CRuntimeClass* expected, bool* created);
    CArchive& operator<<(const CObject* object);
    CArchive& operator>>(CObject*& object);

    void writeClass(const CRuntimeClass* cls);
    CRuntimeClass* readClass(const CRuntimeClass* expected, qint32* objectIndex = nullptr);
    void mapObject(const void* pointer);
    // The references to objects read before (a pointer the writer met twice)
    // that the archives of this thread have read so far: while it stays the
    // same, every object read since is pointed at by its reader alone.
    static quint64 objectReferencesRead();
    void checkCount() const;

    // Nesting depth of objects being read, counted over the whole load, nested
    // archives included; readers of nested records use it to refuse data
    // nested beyond any sane depth.
    int loadDepth() const { return m_load->depth; }
    // Entries of named-value records that the readers do not know (another
    // name or type than their records are written with), counted over the
    // whole load like the depth: whoever reads the file decides, once it
    // knows which program wrote it, whether they are damage or newer data.
    // The distinct entries are kept up to a few dozen (a damaged file may hold
    // any number of them); every one is counted.
    void noteUnknownEntry(const CString& entry);
    const std::vector<CString>& unknownEntries() const { return m_load->unknownEntries; }
    qint64 unknownEntryCount() const { return m_load->unknownEntryCount; }

    // Storing: the classes numbered so far with their numbers, in order, and
    // the number the next entry gets.
    using ClassEntry = std::pair<const void*, qint32>;
    const std::vector<ClassEntry>& storedClasses() const { return m_classLog; }
    qint32 nextEntry() const { return m_nextIndex; }
    // Storing: takes over what bytes written to the device by other means
    // number, bytes that an archive in this one's state stored before:
    // `entries` entries, among them these classes.
    void adoptEntries(qint32 entries, const std::vector<ClassEntry>& classes);

    // Reads a nested archive of 'length' bytes (int32 marker, not checked, then
    // one object reference with its class tag) in place, without copying it.
    // The nested archive has its own class and object numbering but shares
    // this archive's depth count (where it counts as one level itself), and it
    // reads only the bytes this archive has left: one depth limit and one byte
    // budget hold for the whole load.
    // The object must take exactly the nested bytes: bytes left inside the
    // record, or a read past its end, are damage (MArchiveException).
    // Afterwards the stream stands after the nested bytes.
    CObject* readNestedObject(qint64 length);

private:
    enum EntryKind : quint8 { nullEntry = 0, classEntry = 1, objectEntry = 2 };

    void makeMaps();
    void mapEntry(void* pointer, EntryKind kind);
    CObject* readNewObject(CRuntimeClass* cls);
    CObject* lookUpObject(qint32 index) const;
    qint64 readContentCount();
    void copyDeviceContent(QIODevice* target, qint64 count);

    int m_mode;
    qint32 m_nextIndex = 0;
    std::unique_ptr<MPointerIndexMap> m_storeMap;
    std::vector<ClassEntry> m_classLog;
    // The objects mapped while a SharedPart is open, in order; empty otherwise.
    int m_sharedDepth = 0;
    std::vector<const void*> m_sharedObjects;
    // The shared parts stored as bytes of their own, with the entries they number.
    struct StoredPart
    {
        std::shared_ptr<const void> part;
        QByteArray bytes;
        qint32 entries = 0;
    };
    std::unordered_map<const void*, StoredPart> m_storedParts;
    // While a shared part is being stored for reuse: its bytes so far, where
    // they begin in the buffer, and what would make them unfit for reuse.
    mutable bool m_capturing = false;
    mutable QByteArray m_capture;
    mutable int m_captureFrom = 0;
    mutable quint64 m_deviceHandouts = 0;
    quint64 m_backReferences = 0;
    std::unique_ptr<QVector<void*>> m_loadTable;
    std::unique_ptr<QVector<quint8>> m_loadKinds;
    // Storing: values are gathered here and handed to the device in chunks,
    // a device call for some thousands of values instead of one each.
    static constexpr int kOutChunk = 16384;
    void put(const void* data, int length)
    {
        if (length > 0 && length <= kOutChunk / 2 && m_out && m_outSize + length <= kOutChunk) {
            std::memcpy(m_out.get() + m_outSize, data, size_t(length));
            m_outSize += length;
            return;
        }
        putOutOfLine(data, length);
    }
    // The same bytes QDataStream writes in little-endian order.
    template <typename T> CArchive& putLittleEndian(T value)
    {
        const T stored = qToLittleEndian(value);
        put(&stored, int(sizeof stored));
        return *this;
    }
    // What put does when the buffer is full or missing, or the bytes are many.
    void putOutOfLine(const void* data, int length);
    void flushOut() const;

    // Loading a nested record of bytes in memory (one in a buffer): values
    // are copied straight from the bytes, not passed through the record's
    // own device, and a read past the end gives zeros and marks the stream
    // as QDataStream does. That device is not moved meanwhile; it is put
    // where the stream stands when it is handed out, and then read through.
    // The archive of a device its caller holds reads through the device.
    mutable const char* m_inBytes = nullptr;
    mutable qint64 m_inPos = 0;
    qint64 m_inEnd = 0;
    bool m_inPastEnd = false;
    void takeMemoryView();
    void leaveMemoryView() const;
    bool get(void* data, int length)
    {
        if (m_inEnd - m_inPos >= length) {
            std::memcpy(data, m_inBytes + m_inPos, size_t(length));
            m_inPos += length;
            return true;
        }
        m_inPos = m_inEnd;
        m_inPastEnd = true;
        return false;
    }
    template <typename T> CArchive& getLittleEndian(T& value)
    {
        if (!m_inBytes) {
            value = 0;
            m_stream >> value;
            return *this;
        }
        T raw;
        value = get(&raw, int(sizeof raw)) ? qFromLittleEndian(raw) : T(0);
        return *this;
    }

    QIODevice* m_device;
    QDataStream m_stream;
    mutable std::unique_ptr<char[]> m_out;
    mutable int m_outSize = 0;
    mutable bool m_outFailed = false;
    // What one load spends, shared by the archive of a file and every archive
    // nested in it.
    struct LoadState
    {
        int depth = 0;
        std::vector<CString> unknownEntries;
        qint64 unknownEntryCount = 0;
    };
    LoadState m_ownLoad;
    LoadState* m_load = &m_ownLoad;
};
