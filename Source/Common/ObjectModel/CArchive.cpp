#include "Common/ObjectModel/CArchive.h"

#include <algorithm>
#include <cstring>

#include <QBuffer>
#include <QtEndian>
#include <QByteArray>
#include <QIODevice>
#include <QTransform>

#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MPointerIndexMap.h"
#include "Common/ObjectModel/MExtent.h"

namespace {

constexpr quint16 kNullTag = 0x0000;
constexpr quint16 kLongTag = 0x7FFF;
constexpr quint16 kClassTagBit = 0x8000;
constexpr quint16 kNewClassTag = 0xFFFF;
constexpr quint32 kLongClassBit = 0x80000000u;
constexpr quint16 kLongCountMarker = 0xFFFF;
constexpr int kCopyChunk = 2048;
constexpr int kNotSerializable = 0xFFFF;

// Counts the objects whose serialize is running, also when one of them throws.
class DepthGuard
{
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

// The next bytes of a seekable device, up to a fixed end, as a device of their
// own. It reads its root device directly (a window in a window shares the
// root), so reading at any nesting depth costs the same. Over a buffer in
// memory a window copies the buffer's bytes itself, keeping its own place, and
// a window in it reads the same bytes: a value read costs one copy rather than
// a pass through the root device's own reading.
class DeviceWindow : public QIODevice
{
public:
    // A window on bytes in memory read by an archive of its own: from place
    // to end of bytes, over the device the bytes are those of.
    DeviceWindow(QIODevice* device, const char* bytes, qint64 place, qint64 end)
        : m_bytes(bytes), m_size(end), m_place(place), m_end(end)
    {
        m_outer = dynamic_cast<DeviceWindow*>(device);
        m_root = m_outer ? m_outer->m_root : device;
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    DeviceWindow(QIODevice* device, qint64 length)
    {
        m_outer = dynamic_cast<DeviceWindow*>(device);
        m_root = m_outer ? m_outer->m_root : device;
        if (m_outer && m_outer->m_bytes) {
            m_bytes = m_outer->m_bytes;
            m_size = m_outer->m_size;
            // Bytes the outer window took ahead for a peek are not read yet.
            m_place = m_outer->m_place - m_outer->QIODevice::bytesAvailable();
        } else if (auto* buffer = m_outer ? nullptr : qobject_cast<QBuffer*>(device)) {
            m_bytes = buffer->data().constData();
            m_size = buffer->data().size();
            m_place = buffer->pos();
        } else {
            m_place = m_root->pos();
        }
        m_end = m_place + length;
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        const qint64 held =
            m_bytes ? std::min(m_end, m_size) - m_place : qMin(left(), m_root->bytesAvailable());
        return qMax<qint64>(held, 0) + QIODevice::bytesAvailable();
    }
    // The bytes in memory, where the next one to read is and where they end;
    // null bytes for a window on a device that is not in memory.
    const char* bytes() const { return m_bytes; }
    qint64 place() const { return m_place - QIODevice::bytesAvailable(); }
    qint64 end() const { return std::min(m_end, m_size); }
    // Puts the next byte to read at place, in a window read in memory.
    void moveTo(qint64 place)
    {
        char skipped[64];
        while (QIODevice::bytesAvailable() > 0 &&
               QIODevice::read(skipped, std::min<qint64>(QIODevice::bytesAvailable(), sizeof skipped)) > 0) {
        }
        m_place = place;
    }
    // Moves the device around the window to its end, past what was not read.
    bool skipRest()
    {
        if (!m_bytes || !m_outer)
            return m_root->seek(m_end);
        if (m_end > m_size)
            return false;
        m_outer->m_place = m_end;
        return true;
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (!m_bytes) {
            const qint64 wanted = qMin(maxSize, left());
            return wanted > 0 ? m_root->read(data, wanted) : 0;
        }
        const qint64 wanted = std::min(maxSize, std::min(m_end, m_size) - m_place);
        if (wanted <= 0)
            return 0;
        std::memcpy(data, m_bytes + m_place, size_t(wanted));
        m_place += wanted;
        return wanted;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 left() const { return m_end - m_root->pos(); }

    QIODevice* m_root = nullptr;
    DeviceWindow* m_outer = nullptr;
    // The root buffer's bytes and this window's place in them, when the root
    // is a buffer in memory.
    const char* m_bytes = nullptr;
    qint64 m_size = 0;
    qint64 m_place = 0;
    qint64 m_end = 0;
};

} // namespace

CArchive::CArchive(QIODevice* device, int mode) : m_mode(mode), m_device(device), m_stream(device)
{
    m_stream.setVersion(QDataStream::Qt_5_0);
    m_stream.setByteOrder(QDataStream::LittleEndian);
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    if (m_mode == load)
        takeMemoryView();
}

// Only a nested record's window, which no caller holds, is read from its
// bytes: the buffer of a caller stands where the stream does after every read.
void CArchive::takeMemoryView()
{
    auto* window = dynamic_cast<DeviceWindow*>(m_device);
    if (!window || !window->bytes())
        return;
    m_inBytes = window->bytes();
    m_inPos = window->place();
    m_inEnd = std::max(window->end(), m_inPos);
}

void CArchive::leaveMemoryView() const
{
    if (!m_inBytes)
        return;
    static_cast<DeviceWindow*>(m_device)->moveTo(m_inPos);
    m_inBytes = nullptr;
}

CArchive::~CArchive()
{
    flushOut();
}

QIODevice* CArchive::device() const
{
    flushOut();
    leaveMemoryView();
    ++m_deviceHandouts;
    return m_device;
}

void CArchive::flushOut() const
{
    if (m_outSize == 0)
        return;
    if (m_capturing) {
        m_capture.append(m_out.get() + m_captureFrom, m_outSize - m_captureFrom);
        m_captureFrom = 0;
    }
    if (!m_device || m_device->write(m_out.get(), m_outSize) != m_outSize)
        m_outFailed = true;
    m_outSize = 0;
}

void CArchive::putOutOfLine(const void* data, int length)
{
    if (length <= 0)
        return;
    if (m_outSize + length > kOutChunk || length > kOutChunk / 2)
        flushOut();
    if (length > kOutChunk / 2) {
        if (m_capturing)
            m_capture.append(static_cast<const char*>(data), length);
        if (!m_device || m_device->write(static_cast<const char*>(data), length) != length)
            m_outFailed = true;
        return;
    }
    // Not zeroed: only the bytes put in it are ever handed on, and most
    // archives (a figure's element, a set's options) fill a small part of it.
    if (!m_out)
        m_out.reset(new char[kOutChunk]);
    std::memcpy(m_out.get() + m_outSize, data, size_t(length));
    m_outSize += length;
}

bool CArchive::close()
{
    flushOut();
    // A device that refused bytes (a full disk, a failing stream) leaves the
    // stream in a failed state; closing is where the writer learns of it.
    const bool sound = m_stream.status() == QDataStream::Ok && !m_outFailed && !m_inPastEnd;
    m_inBytes = nullptr;
    m_stream.setDevice(nullptr);
    m_device = nullptr;
    m_mode = closed;
    return sound;
}

qint64 CArchive::bytesLeft() const
{
    if (m_inBytes)
        return m_inEnd - m_inPos;
    return m_device ? qMax<qint64>(m_device->bytesAvailable(), 0) : 0;
}

void CArchive::checkAvailable(qint64 count, qint64 unitSize) const
{
    const qint64 unit = qMax<qint64>(unitSize, 1);
    // Divide rather than multiply: count comes from the stream and may be huge.
    if (count < 0 || count > bytesLeft() / unit)
        MArchiveTruncated().raise();
}

void CArchive::checkReadWhole() const
{
    if (m_stream.status() != QDataStream::Ok || m_inPastEnd)
        MArchiveTruncated().raise();
    if (const qint64 left = bytesLeft(); left > 0)
        MArchiveException(QStringLiteral("%1 bytes after the end of a record").arg(left)).raise();
}

CArchive& CArchive::operator>>(double& value)
{
    if (!m_inBytes) {
        value = 0.0;
        m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
        m_stream >> value;
        return *this;
    }
    quint64 bits = 0;
    getLittleEndian(bits);
    static_assert(sizeof bits == sizeof value, "a double is eight bytes");
    std::memcpy(&value, &bits, sizeof value);
    return *this;
}

int CArchive::read(char* buffer, int length)
{
    if (length <= 0 || !buffer)
        return 0;
    if (!m_inBytes)
        return qMax(m_stream.readRawData(buffer, length), 0);
    const int got = int(std::min<qint64>(length, m_inEnd - m_inPos));
    std::memcpy(buffer, m_inBytes + m_inPos, size_t(got));
    m_inPos += got;
    if (got < length)
        m_inPastEnd = true;
    return got;
}

int CArchive::peek(char* buffer, int length) const
{
    if (length <= 0 || !buffer)
        return 0;
    if (!m_inBytes)
        return m_device ? int(qMax<qint64>(m_device->peek(buffer, length), 0)) : 0;
    const int got = int(std::min<qint64>(length, m_inEnd - m_inPos));
    std::memcpy(buffer, m_inBytes + m_inPos, size_t(got));
    return got;
}

void CArchive::write(const char* buffer, int length)
{
    if (length > 0 && buffer)
        put(buffer, length);
}

// Count: uint16 n below 0xFFFF, else uint16 0xFFFF followed by int32 n.
int CArchive::readCount()
{
    // A count cut off by the end of the data must not read as an empty list.
    checkAvailable(2);
    quint16 shortCount = 0;
    *this >> shortCount;
    qint32 count = shortCount;
    if (shortCount == kLongCountMarker) {
        checkAvailable(4);
        *this >> count;
    }
    checkAvailable(count);
    return count;
}

void CArchive::writeCount(quint32 count)
{
    if (count < kLongCountMarker) {
        putLittleEndian(static_cast<quint16>(count));
    } else {
        putLittleEndian(kLongCountMarker);
        putLittleEndian(static_cast<qint32>(count));
    }
}

CArchive& CArchive::operator>>(CString& text)
{
    text.readFrom(*this);
    return *this;
}

CArchive& CArchive::operator<<(const CString& text)
{
    text.writeTo(*this);
    return *this;
}

// Byte array: int32 n, then n bytes. A length beyond the data left (or a
// negative one) throws before anything is allocated.
CArchive& CArchive::operator>>(QByteArray& bytes)
{
    qint32 length = 0;
    *this >> length;
    checkAvailable(length);
    bytes.resize(length);
    const int got = read(bytes.data(), length);
    bytes.resize(got);
    return *this;
}

CArchive& CArchive::operator<<(const QByteArray& bytes)
{
    putLittleEndian(static_cast<qint32>(bytes.size()));
    write(bytes.constData(), bytes.size());
    return *this;
}

// Transform: qint8 version 1, then m11, m12, m13, m21, m22, m23, m31, m32, m33.
CArchive& CArchive::operator>>(QTransform& transform)
{
    quint8 version = 0;
    *this >> version;
    if (version > 1)
        throwFutureVersion();
    double m[9] = {};
    for (double& value : m)
        *this >> value;
    transform.setMatrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    return *this;
}

CArchive& CArchive::operator<<(const QTransform& transform)
{
    *this << static_cast<qint8>(1);
    *this << transform.m11() << transform.m12() << transform.m13();
    *this << transform.m21() << transform.m22() << transform.m23();
    *this << transform.m31() << transform.m32() << transform.m33();
    return *this;
}

qint64 CArchive::readContentCount()
{
    qint64 count = 0;
    *this >> count;
    checkAvailable(count);
    return count;
}

// Device content: int64 n, then n bytes. A new buffer made here belongs to the
// caller, who receives it through the reference.
CArchive& CArchive::operator>>(QIODevice*& device)
{
    const qint64 count = readContentCount();
    if (!device) {
        auto* buffer = new QBuffer();
        buffer->open(QIODevice::ReadWrite);
        // The count is already bounded by the bytes left; stay below the array limit.
        if (count < 0x7FFFF000)
            buffer->buffer().reserve(static_cast<int>(count));
        device = buffer;
    } else if (!device->isOpen()) {
        device->open(QIODevice::ReadWrite);
    }
    copyDeviceContent(device, count);
    return *this;
}

CArchive& CArchive::operator>>(QBuffer& buffer)
{
    const qint64 count = readContentCount();
    if (!buffer.isOpen())
        buffer.open(QIODevice::ReadWrite);
    copyDeviceContent(&buffer, count);
    return *this;
}

void CArchive::copyDeviceContent(QIODevice* target, qint64 count)
{
    char chunk[kCopyChunk];
    qint64 remaining = count;
    while (remaining > 0) {
        const int wanted = static_cast<int>(qMin<qint64>(remaining, kCopyChunk));
        const int got = read(chunk, wanted);
        if (got > 0)
            target->write(chunk, got);
        // A short read means the stream has ended; stop rather than spin.
        if (got < wanted)
            break;
        remaining -= got;
    }
}

CArchive& CArchive::operator<<(QIODevice* device)
{
    if (!device) {
        *this << static_cast<qint64>(0);
        return *this;
    }
    const qint64 position = device->pos();
    const qint64 size = device->size();
    *this << size;
    device->seek(0);
    char chunk[kCopyChunk];
    qint64 remaining = size;
    while (remaining > 0) {
        const qint64 got = device->read(chunk, qMin<qint64>(remaining, kCopyChunk));
        if (got <= 0)
            break;
        write(chunk, static_cast<int>(got));
        remaining -= got;
    }
    // A device that delivers less than its size still leaves the announced number
    // of bytes in the stream, so the data after it stays readable.
    const char zeros[kCopyChunk] = {};
    while (remaining > 0) {
        const int pad = static_cast<int>(qMin<qint64>(remaining, kCopyChunk));
        write(zeros, pad);
        remaining -= pad;
    }
    device->seek(position);
    return *this;
}

CArchive& CArchive::operator>>(CSize& size)
{
    return *this >> size.cx >> size.cy;
}

CArchive& CArchive::operator<<(const CSize& size)
{
    return *this << size.cx << size.cy;
}

CArchive& CArchive::operator>>(CRect& rect)
{
    return *this >> rect.left >> rect.top >> rect.right >> rect.bottom;
}

CArchive& CArchive::operator<<(const CRect& rect)
{
    return *this << rect.left << rect.top << rect.right << rect.bottom;
}

// Object references. A reference starts with a uint16 tag: 0 null; 1..0x7FFE an
// object already in the stream; 0x8001..0xFFFE a class already in the stream
// (index in the low 15 bits) followed by a new object; 0xFFFF a new class record
// followed by a new object; 0x7FFF an int32 follows, bit 31 set for a class index
// (then a new object), clear for an object index. Classes and objects share one
// index sequence starting at 1, in order of first appearance.

void CArchive::makeMaps()
{
    if (m_nextIndex != 0)
        return;
    if (m_mode == store) {
        m_storeMap = std::make_unique<MPointerIndexMap>();
        m_storeMap->insert(nullptr, 0);
    } else if (m_mode == load) {
        m_loadTable = std::make_unique<QVector<void*>>(1, nullptr);
        m_loadKinds = std::make_unique<QVector<quint8>>(1, nullEntry);
    } else {
        return;
    }
    m_nextIndex = 1;
}

void CArchive::checkCount() const
{
    if (m_nextIndex > maxIndex)
        MArchiveMapFull().raise();
}

void CArchive::mapEntry(void* pointer, EntryKind kind)
{
    makeMaps();
    if (!pointer)
        return;
    checkCount();
    if (m_mode == load) {
        m_loadTable->append(pointer);
        m_loadKinds->append(kind);
    } else if (m_mode == store) {
        m_storeMap->insert(pointer, m_nextIndex);
    } else {
        return;
    }
    ++m_nextIndex;
}

void CArchive::mapObject(const void* pointer)
{
    mapEntry(const_cast<void*>(pointer), objectEntry);
    if (m_sharedDepth > 0 && m_mode == store && pointer)
        m_sharedObjects.push_back(pointer);
}

CArchive::SharedPart::SharedPart(CArchive& ar) : m_archive(ar), m_first(ar.m_sharedObjects.size())
{
    ++m_archive.m_sharedDepth;
}

CArchive::SharedPart::~SharedPart()
{
    if (--m_archive.m_sharedDepth > 0 || !m_archive.m_storeMap)
        return;
    for (size_t i = m_first; i < m_archive.m_sharedObjects.size(); ++i)
        m_archive.m_storeMap->remove(m_archive.m_sharedObjects[i]);
    m_archive.m_sharedObjects.resize(m_first);
}

void CArchive::writeSharedPart(const std::shared_ptr<const void>& part, const std::function<void()>& write)
{
    if (m_mode != store)
        MArchiveWrongMode().raise();
    makeMaps();
    // A part within a part is in the bytes of the outer one; a part held by
    // one owner alone is not met again.
    if (m_sharedDepth > 0 || !part || part.use_count() < 2) {
        const SharedPart shared(*this);
        write();
        return;
    }
    const auto stored = m_storedParts.find(part.get());
    if (stored != m_storedParts.end()) {
        put(stored->second.bytes.constData(), stored->second.bytes.size());
        m_nextIndex += stored->second.entries;
        checkCount();
        return;
    }
    const qint32 firstEntry = m_nextIndex;
    const size_t classes = m_classLog.size();
    const quint64 references = m_backReferences;
    const quint64 handouts = m_deviceHandouts;
    m_capture.clear();
    m_captureFrom = m_outSize;
    m_capturing = true;
    struct EndCapture
    {
        bool& capturing;
        ~EndCapture() { capturing = false; }
    } endCapture{m_capturing};
    {
        const SharedPart shared(*this);
        write();
    }
    if (m_outSize > m_captureFrom)
        m_capture.append(m_out.get() + m_captureFrom, m_outSize - m_captureFrom);
    m_capturing = false;
    if (classes == m_classLog.size() && references == m_backReferences && handouts == m_deviceHandouts &&
        !m_outFailed)
        m_storedParts.emplace(part.get(), StoredPart{part, std::move(m_capture), m_nextIndex - firstEntry});
    m_capture = QByteArray();
}

void CArchive::adoptEntries(qint32 entries, const std::vector<ClassEntry>& classes)
{
    if (m_mode != store)
        MArchiveWrongMode().raise();
    makeMaps();
    for (const ClassEntry& entry : classes) {
        m_storeMap->insert(entry.first, entry.second);
        m_classLog.push_back(entry);
    }
    m_nextIndex += entries;
    checkCount();
}

void CArchive::writeObject(const CObject* object)
{
    if (m_mode != store)
        MArchiveWrongMode().raise();
    makeMaps();
    if (const qint32* known = m_storeMap->find(object)) {
        ++m_backReferences;
        const qint32 index = *known;
        if (index < kLongTag) {
            *this << static_cast<quint16>(index);
        } else {
            *this << kLongTag;
            *this << index;
        }
        return;
    }
    writeClass(object->getRuntimeClass());
    mapObject(object);
    // Storing only reads the object; serialize is one operation for both directions.
    const_cast<CObject*>(object)->serialize(*this);
}

void CArchive::writeClass(const CRuntimeClass* cls)
{
    if (m_mode != store)
        MArchiveWrongMode().raise();
    if (!cls)
        MArchiveNullClass().raise();
    if (cls->schema() == kNotSerializable)
        MArchiveInvalidSchema().raise();
    makeMaps();
    const qint32* known = m_storeMap->find(cls);
    if (!known) {
        *this << kNewClassTag;
        cls->store(*this);
        m_classLog.emplace_back(cls, m_nextIndex);
        mapEntry(const_cast<CRuntimeClass*>(cls), classEntry);
        return;
    }
    const qint32 index = *known;
    if (index < kLongTag) {
        *this << static_cast<quint16>(kClassTagBit | index);
    } else {
        *this << kLongTag;
        *this << static_cast<quint32>(static_cast<quint32>(index) | kLongClassBit);
    }
}

CRuntimeClass* CArchive::readClass(const CRuntimeClass* expected, qint32* objectIndex)
{
    if (m_mode != load)
        MArchiveWrongMode().raise();
    if (expected && expected->schema() == kNotSerializable)
        MArchiveInvalidSchema().raise();
    makeMaps();
    quint16 tag = kNullTag;
    *this >> tag;
    quint32 longTag = 0;
    if (tag == kLongTag)
        *this >> longTag;
    else
        longTag = (tag & 0x7FFFu) | ((tag & kClassTagBit) ? kLongClassBit : 0u);

    if (!(longTag & kLongClassBit)) {
        if (!objectIndex)
            MArchiveUnexpectedTagType().raise();
        *objectIndex = static_cast<qint32>(longTag);
        return nullptr;
    }

    CRuntimeClass* cls = nullptr;
    if (tag == kNewClassTag) {
        int storedSchema = 0;
        cls = CRuntimeClass::load(*this, &storedSchema);
        if (!cls)
            MArchiveUnknownClass().raise();
        const bool versionable = (static_cast<quint32>(cls->schema()) & kLongClassBit) != 0;
        if ((cls->schema() & 0x7FFFFFFF) != storedSchema && !versionable)
            MArchiveUnknownSchema().raise();
        checkCount();
        mapEntry(cls, classEntry);
    } else {
        const qint32 index = static_cast<qint32>(longTag & 0x7FFFFFFFu);
        if (index == 0 || index >= m_loadTable->size())
            MArchiveInvalidIndex().raise();
        if (m_loadKinds->at(index) == objectEntry)
            MArchiveBadIndex().raise();
        cls = static_cast<CRuntimeClass*>(m_loadTable->at(index));
    }
    if (objectIndex)
        *objectIndex = static_cast<qint32>(longTag);
    return cls;
}

CObject* CArchive::readObject(const CRuntimeClass* expected)
{
    return readObject(expected, nullptr);
}

CObject* CArchive::readObject(const CRuntimeClass* expected, bool* created)
{
    if (m_mode != load)
        MArchiveWrongMode().raise();
    qint32 index = 0;
    CRuntimeClass* cls = readClass(expected, &index);
    if (created)
        *created = cls != nullptr;
    return cls ? readNewObject(cls) : lookUpObject(index);
}

namespace {

thread_local quint64 t_objectReferences = 0;

} // namespace

quint64 CArchive::objectReferencesRead()
{
    return t_objectReferences;
}

CObject* CArchive::lookUpObject(qint32 index) const
{
    if (index < 0 || index >= m_loadTable->size())
        MArchiveInvalidIndex().raise();
    if (m_loadKinds->at(index) == classEntry)
        MArchiveBadIndex().raise();
    if (index > 0)
        ++t_objectReferences;
    return static_cast<CObject*>(m_loadTable->at(index));
}

// The new object takes its index before anything its own data refers to. When its
// serialize throws, nobody has received it yet, so it is deleted here and its
// entry cleared; objects it already handed to its own members go with it.
CObject* CArchive::readNewObject(CRuntimeClass* cls)
{
    if (m_load->depth >= maxLoadDepth)
        MArchiveTooDeep().raise();
    std::unique_ptr<CObject> object(cls->createObject());
    if (!object)
        MArchiveCreateObjectFailed().raise();
    const int entry = m_loadTable->size();
    mapEntry(object.get(), objectEntry);
    try {
        DepthGuard guard(m_load->depth);
        object->serialize(*this);
    } catch (...) {
        (*m_loadTable)[entry] = nullptr;
        throw;
    }
    return object.release();
}

void CArchive::noteUnknownEntry(const CString& entry)
{
    constexpr size_t kKeptEntries = 32;
    std::vector<CString>& kept = m_load->unknownEntries;
    ++m_load->unknownEntryCount;
    if (kept.size() < kKeptEntries && std::find(kept.begin(), kept.end(), entry) == kept.end())
        kept.push_back(entry);
}

CObject* CArchive::readNestedObject(qint64 length)
{
    if (m_mode != load)
        MArchiveWrongMode().raise();
    checkAvailable(length);
    // Bytes in memory are read in place by the nested archive, the stream
    // standing after them once it has read them. A device that cannot seek
    // (none the program reads from) gives its nested bytes to a buffer, which
    // the deeper levels then read in place.
    std::unique_ptr<QIODevice> source;
    const bool inMemory = m_inBytes != nullptr;
    const qint64 start = m_inPos;
    if (inMemory) {
        source = std::make_unique<DeviceWindow>(m_device, m_inBytes, start, start + length);
    } else if (m_device->isSequential() && !dynamic_cast<DeviceWindow*>(m_device)) {
        auto* buffer = new QBuffer();
        source.reset(buffer);
        buffer->setData(m_device->read(length));
        buffer->open(QIODevice::ReadOnly);
    } else {
        source = std::make_unique<DeviceWindow>(m_device, length);
    }
    // The nested archive is a level of its own: its reader's frames come on
    // top of the object's.
    if (m_load->depth >= maxLoadDepth)
        MArchiveTooDeep().raise();
    DepthGuard guard(m_load->depth);
    CArchive nested(source.get(), load);
    nested.m_load = m_load;
    qint32 marker = 0;
    nested >> marker;
    std::unique_ptr<CObject> object(nested.readObject(nullptr));
    try {
        nested.checkReadWhole();
    } catch (...) {
        // A list frees what its load made; deleting it alone would leak that.
        if (auto* list = dynamic_cast<CObList*>(object.get()))
            list->deleteOwnedElements();
        throw;
    }
    nested.close();
    if (inMemory)
        m_inPos = start + length;
    else if (auto* window = dynamic_cast<DeviceWindow*>(source.get()); window && !window->skipRest())
        MArchiveTruncated().raise();
    return object.release();
}

CArchive& CArchive::operator<<(const CObject* object)
{
    writeObject(object);
    return *this;
}

CArchive& CArchive::operator>>(CObject*& object)
{
    object = readObject(nullptr);
    return *this;
}

qint32 CArchive::readSchema(qint32 newest, qint32 oldest)
{
    checkAvailable(4);
    qint32 schema = 0;
    *this >> schema;
    if (schema > newest)
        throwFutureVersion();
    if (schema < oldest)
        MArchiveUnknownSchema().raise();
    return schema;
}
