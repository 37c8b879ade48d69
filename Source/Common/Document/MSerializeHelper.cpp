#include "Common/Document/MSerializeHelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QThread>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MByteSink.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

namespace {

const char kIndent[] = "   ";

// The log prefix is one shared text; only the GUI thread indents it, so that
// worker threads that store records never race on it.
bool mayIndent()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void indentLog()
{
    if (mayIndent())
        appContext().log.prefix += kIndent;
}

void unindentLog()
{
    if (mayIndent())
        appContext().log.removeFromPrefix(kIndent);
}

void deleteValue(qint32 type, void* value)
{
    switch (type) {
    case MSerializableData::typeInt:
    case MSerializableData::typeLong:
        delete static_cast<qint32*>(value);
        break;
    case MSerializableData::typeString:
        delete static_cast<CString*>(value);
        break;
    case MSerializableData::typeDouble:
        delete static_cast<double*>(value);
        break;
    case MSerializableData::typeRect:
        delete static_cast<CRect*>(value);
        break;
    case MSerializableData::typeSize:
    case MSerializableData::typePoint:
        delete static_cast<CSize*>(value);
        break;
    case MSerializableData::typeBuffer:
        delete static_cast<QBuffer*>(value);
        break;
    case MSerializableData::typeObject: {
        auto* object = static_cast<CObject*>(value);
        if (auto* list = dynamic_cast<CObList*>(object))
            list->deleteOwnedElements();
        delete object;
        break;
    }
    case MSerializableData::typeDateTime:
        delete static_cast<QDateTime*>(value);
        break;
    case MSerializableData::typeLongLong:
        delete static_cast<qint64*>(value);
        break;
    case MSerializableData::typeBool:
        delete static_cast<bool*>(value);
        break;
    default:
        break;
    }
}

QBuffer* newBuffer(const QByteArray& bytes)
{
    auto* buffer = new QBuffer();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

QByteArray objectBytes(const CObject* object)
{
    MByteSink buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << static_cast<qint32>(1);
    ar.writeObject(object);
    ar.close();
    return buffer.data();
}

// The same record written straight into the archive's own device: the length
// is written as zero, the nested archive after it, and the length put in its
// place afterwards, so a worksheet's sets are not held a second time in a
// buffer of their own. A device that cannot seek back is given the buffer.
void storeObject(CArchive& ar, const CObject* object)
{
    QIODevice* device = ar.device();
    if (!device || device->isSequential() || device->pos() != device->size()) {
        const QByteArray bytes = objectBytes(object);
        ar << static_cast<qint64>(bytes.size());
        ar.write(bytes.constData(), bytes.size());
        return;
    }
    // The archive hands its bytes to the device at each ar.device(), so the
    // positions are taken through it.
    const qint64 lengthAt = device->pos();
    ar << static_cast<qint64>(0);
    const qint64 start = ar.device()->pos();
    CArchive nested(device, CArchive::store);
    nested << static_cast<qint32>(1);
    nested.writeObject(object);
    const bool sound = nested.close();
    const qint64 end = device->pos();
    if (!sound || start != lengthAt + 8 || !device->seek(lengthAt))
        MArchiveException(QStringLiteral("a nested record was not written whole")).raise();
    ar << static_cast<qint64>(end - start);
    if (!ar.device()->seek(end))
        MArchiveException(QStringLiteral("a nested record was not written whole")).raise();
}

CObject* objectFromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    qint32 version = 0;
    ar >> version;
    CObject* object = ar.readObject(nullptr);
    ar.close();
    return object;
}

void storeValue(CArchive& ar, const MSerializableData& d)
{
    MLogFile& log = appContext().log;
    const char* name = d.name.constData();
    switch (d.type) {
    case MSerializableData::typeInt:
    case MSerializableData::typeLong: {
        const qint32 v = *static_cast<const qint32*>(d.value);
        log.log(0,
                d.type == MSerializableData::typeInt ? "Helper - Storing datum {INT %s = %i}"
                                                     : "Helper - Storing datum {LONG %s = %i}",
                name, v);
        ar << v;
        break;
    }
    case MSerializableData::typeString: {
        const CString& v = *static_cast<const CString*>(d.value);
        log.log(0, "Helper - Storing datum {STRING %s = '%s'}", name, v.constData());
        ar << v;
        break;
    }
    case MSerializableData::typeDouble: {
        const double v = *static_cast<const double*>(d.value);
        log.log(0, "Helper - Storing datum {DOUBLE %s = %g}", name, v);
        ar << v;
        break;
    }
    case MSerializableData::typeRect: {
        const CRect& r = *static_cast<const CRect*>(d.value);
        log.log(0, "Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}", name, r.top, r.bottom,
                r.left, r.right);
        ar << r.top << r.bottom << r.left << r.right;
        break;
    }
    case MSerializableData::typeSize:
    case MSerializableData::typePoint: {
        const CSize& s = *static_cast<const CSize*>(d.value);
        log.log(0,
                d.type == MSerializableData::typeSize ? "Helper - Storing datum {SIZE %s = {%i x %i}}"
                                                      : "Helper - Storing datum {POINT %s = (%i, %i)}",
                name, s.cx, s.cy);
        ar << s.cx << s.cy;
        break;
    }
    case MSerializableData::typeBuffer: {
        auto* buffer = static_cast<QBuffer*>(d.value);
        log.log(0, "Helper - Storing datum {BUFFER %s of %lli bytes}", name,
                static_cast<long long>(buffer->size()));
        ar << static_cast<QIODevice*>(buffer);
        break;
    }
    case MSerializableData::typeObject: {
        log.log(0, "Helper - Storing datum {OBJECT %s going in buffer}", name);
        indentLog();
        storeObject(ar, static_cast<const CObject*>(d.value));
        unindentLog();
        break;
    }
    case MSerializableData::typeDateTime: {
        const QDateTime& t = *static_cast<const QDateTime*>(d.value);
        log.log(0, "Helper - Storing datum {DATETIME %s = %s}", name,
                QLocale::system().toString(t, QLocale::ShortFormat).toUtf8().constData());
        const qint64 seconds = t.isValid() ? static_cast<qint64>(t.toSecsSinceEpoch() & 0xFFFFFFFFLL)
                                           : static_cast<qint64>(4294967295LL);
        ar << seconds;
        break;
    }
    case MSerializableData::typeLongLong: {
        const qint64 v = *static_cast<const qint64*>(d.value);
        log.log(0, "Helper - Storing datum {LONG LONG %s = %lli}", name, static_cast<long long>(v));
        ar << v;
        break;
    }
    case MSerializableData::typeBool: {
        const bool v = *static_cast<const bool*>(d.value);
        log.log(0, "Helper - Storing datum {bool %s = %i}", name, v ? 1 : 0);
        ar << static_cast<quint8>(v ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

QByteArray readCountedBytes(CArchive& ar)
{
    qint64 n = 0;
    ar >> n;
    ar.checkAvailable(n);
    QByteArray bytes(static_cast<int>(n), '\0');
    if (n > 0)
        ar.read(bytes.data(), static_cast<int>(n));
    return bytes;
}

// Bytes of the fixed-size encodings; 0 for the others.
int fixedSize(qint32 type)
{
    switch (type) {
    case MSerializableData::typeInt:
    case MSerializableData::typeLong:
        return 4;
    case MSerializableData::typeDouble:
    case MSerializableData::typeSize:
    case MSerializableData::typePoint:
    case MSerializableData::typeDateTime:
    case MSerializableData::typeLongLong:
        return 8;
    case MSerializableData::typeRect:
        return 16;
    case MSerializableData::typeBool:
        return 1;
    default:
        return 0;
    }
}

void* loadValue(CArchive& ar, qint32 type)
{
    // The archive reads zeros past the end; a cut-off value is an error instead.
    if (fixedSize(type) > 0)
        ar.checkAvailable(1, fixedSize(type));
    switch (type) {
    case MSerializableData::typeInt:
    case MSerializableData::typeLong: {
        qint32 v = 0;
        ar >> v;
        return new qint32(v);
    }
    case MSerializableData::typeString: {
        auto* v = new CString();
        try {
            ar >> *v;
        } catch (...) {
            delete v;
            throw;
        }
        return v;
    }
    case MSerializableData::typeDouble: {
        double v = 0;
        ar >> v;
        return new double(v);
    }
    case MSerializableData::typeRect: {
        auto* r = new CRect();
        ar >> r->top >> r->bottom >> r->left >> r->right;
        return r;
    }
    case MSerializableData::typeSize:
    case MSerializableData::typePoint: {
        auto* s = new CSize();
        ar >> s->cx >> s->cy;
        return s;
    }
    case MSerializableData::typeBuffer:
        return newBuffer(readCountedBytes(ar));
    case MSerializableData::typeObject: {
        // Read in place: a copy of the rest at every level of a nesting grows
        // with the square of its depth.
        qint64 n = 0;
        ar >> n;
        return ar.readNestedObject(n);
    }
    case MSerializableData::typeDateTime: {
        qint64 seconds = 0;
        ar >> seconds;
        if (seconds == 4294967295LL)
            return new QDateTime();
        return new QDateTime(QDateTime::fromSecsSinceEpoch(seconds & 0xFFFFFFFFLL, Qt::UTC));
    }
    case MSerializableData::typeLongLong: {
        qint64 v = 0;
        ar >> v;
        return new qint64(v);
    }
    case MSerializableData::typeBool: {
        quint8 v = 0;
        ar >> v;
        return new bool(v != 0);
    }
    default:
        return nullptr;
    }
}

} // namespace

MSerializableData::MSerializableData(qint32 type, const CString& name, void* value, bool owns)
    : type(type), owns(owns), name(name), value(value)
{
}

MSerializableData::~MSerializableData()
{
    if (owns && value)
        deleteValue(type, value);
}

void* MSerializableData::take()
{
    void* result = value;
    value = nullptr;
    type = typeNone;
    name = CString();
    owns = true;
    return result;
}

CString serializableTypeText(qint32 type)
{
    switch (type) {
    case MSerializableData::typeInt:
        return "INT";
    case MSerializableData::typeString:
        return "STRING";
    case MSerializableData::typeDouble:
        return "DOUBLE";
    case MSerializableData::typeRect:
        return "RECT";
    case MSerializableData::typeSize:
        return "SIZE";
    case MSerializableData::typeBuffer:
        return "BUFFER";
    case MSerializableData::typeObject:
        return "OBJECT";
    case MSerializableData::typeDateTime:
        return "DATETIME";
    case MSerializableData::typeLongLong:
        return "LONG LONG";
    case MSerializableData::typeLong:
        return "LONG";
    case MSerializableData::typePoint:
        return "POINT";
    case MSerializableData::typeBool:
        return "BOOL";
    default:
        return formatText("Unknown (%i)", type);
    }
}

MSerializeHelper::~MSerializeHelper()
{
    deleteAll();
}

void MSerializeHelper::deleteAll()
{
    for (ListPosition p = getHeadPosition(); p;)
        delete getNext(p);
    removeAll();
}

void MSerializeHelper::append(qint32 type, const CString& name, void* value, bool owns)
{
    addTail(new MSerializableData(type, name, value, owns));
}

void MSerializeHelper::addInt(const CString& name, qint32 value)
{
    append(MSerializableData::typeInt, name, new qint32(value));
}

void MSerializeHelper::addString(const CString& name, const CString& value)
{
    append(MSerializableData::typeString, name, new CString(value));
}

void MSerializeHelper::addRect(const CString& name, const CRect& value)
{
    append(MSerializableData::typeRect, name, new CRect(value));
}

void MSerializeHelper::addSize(const CString& name, const CSize& value)
{
    append(MSerializableData::typeSize, name, new CSize(value));
}

void MSerializeHelper::addDateTime(const CString& name, const QDateTime& value)
{
    append(MSerializableData::typeDateTime, name, new QDateTime(value));
}

void MSerializeHelper::addBool(const CString& name, bool value)
{
    append(MSerializableData::typeBool, name, new bool(value));
}

void MSerializeHelper::addBytes(const CString& name, const QByteArray& bytes)
{
    append(MSerializableData::typeBuffer, name, newBuffer(bytes));
}

void MSerializeHelper::addBuffer(const CString& name, QBuffer* buffer, bool copy)
{
    append(MSerializableData::typeBuffer, name, copy ? newBuffer(buffer->data()) : buffer);
}

void MSerializeHelper::addObject(const CString& name, CObject* object, bool copy, bool owns)
{
    append(MSerializableData::typeObject, name, copy ? cloneBySerialization(object) : object, owns);
}

MSerializableData* MSerializeHelper::findDatum(qint32 type, const CString& name) const
{
    for (ListPosition p = getHeadPosition(); p;) {
        auto* datum = static_cast<MSerializableData*>(getNext(p));
        if (datum->type == type && datum->name == name && datum->value)
            return datum;
    }
    return nullptr;
}

bool MSerializeHelper::findInt(const CString& name, qint32& out) const
{
    const MSerializableData* d = findDatum(MSerializableData::typeInt, name);
    if (d)
        out = *static_cast<const qint32*>(d->value);
    return d != nullptr;
}

bool MSerializeHelper::findString(const CString& name, CString& out) const
{
    const MSerializableData* d = findDatum(MSerializableData::typeString, name);
    if (d)
        out = *static_cast<const CString*>(d->value);
    return d != nullptr;
}

bool MSerializeHelper::findRect(const CString& name, CRect& out) const
{
    const MSerializableData* d = findDatum(MSerializableData::typeRect, name);
    if (d)
        out = *static_cast<const CRect*>(d->value);
    return d != nullptr;
}

bool MSerializeHelper::findSize(const CString& name, CSize& out) const
{
    const MSerializableData* d = findDatum(MSerializableData::typeSize, name);
    if (d)
        out = *static_cast<const CSize*>(d->value);
    return d != nullptr;
}

bool MSerializeHelper::findDateTime(const CString& name, QDateTime& out) const
{
    const MSerializableData* d = findDatum(MSerializableData::typeDateTime, name);
    if (d)
        out = *static_cast<const QDateTime*>(d->value);
    return d != nullptr;
}

bool MSerializeHelper::findBool(const CString& name, bool& out) const
{
    const MSerializableData* d = findDatum(MSerializableData::typeBool, name);
    if (d)
        out = *static_cast<const bool*>(d->value);
    return d != nullptr;
}

CObject* MSerializeHelper::findObject(const CString& name, bool take)
{
    MSerializableData* d = findDatum(MSerializableData::typeObject, name);
    if (!d)
        return nullptr;
    if (take)
        return static_cast<CObject*>(d->take());
    return cloneBySerialization(static_cast<const CObject*>(d->value));
}

QBuffer* MSerializeHelper::findBuffer(const CString& name, bool take)
{
    MSerializableData* d = findDatum(MSerializableData::typeBuffer, name);
    if (!d)
        return nullptr;
    if (take)
        return static_cast<QBuffer*>(d->take());
    return newBuffer(static_cast<QBuffer*>(d->value)->data());
}

bool MSerializeHelper::findBytes(const CString& name, QByteArray& out, bool take)
{
    QBuffer* buffer = findBuffer(name, take);
    if (!buffer)
        return false;
    out = buffer->data();
    delete buffer;
    return true;
}

void storeSerializableDatum(CArchive& ar, const MSerializableData& datum)
{
    ar << static_cast<qint32>(1) << datum.type << datum.name;
    storeValue(ar, datum);
}

MSerializableData* loadSerializableDatum(CArchive& ar)
{
    MLogFile& log = appContext().log;
    log.log(0, "Loading datum");
    ar.checkAvailable(1, 4);
    qint32 version = 0;
    ar >> version;
    // Every writer writes 1; after another version nothing tells where the
    // datum ends, so the rest of the list cannot be read.
    if (version != 1) {
        log.log(2, "%s: Can't load datum because version (%i) is not 1", "loadSerializableDatum", version);
        MArchiveInvalidSchema().raise();
    }
    ar.checkAvailable(1, 5);
    qint32 type = 0;
    CString name;
    ar >> type >> name;
    log.log(0, "Loading {%s, %s}", serializableTypeText(type).constData(), name.constData());
    void* value = loadValue(ar, type);
    if (!value) {
        if (type < MSerializableData::typeInt || type > MSerializableData::typeBool) {
            // Newer files may hold types this program does not know: skip
            // them, telling the reader of the file, which knows whether it is
            // newer.
            ar.noteUnknownEntry(formatText("{%s %s} in a list of values",
                                           serializableTypeText(type).constData(), name.constData()));
            qint64 n = 0;
            ar >> n;
            ar.checkAvailable(n);
            QByteArray skipped(static_cast<int>(qMin<qint64>(n, 1 << 20)), '\0');
            for (qint64 left = n; left > 0;) {
                const int chunk = static_cast<int>(qMin<qint64>(left, skipped.size()));
                if (ar.read(skipped.data(), chunk) < chunk)
                    break;
                left -= chunk;
            }
        }
        return nullptr;
    }
    return new MSerializableData(type, name, value);
}

// List: int32 1 (list version), int32 count, then each datum: int32 1 (datum
// version), int32 type code, CString name, then the value in its type's
// encoding (INT/LONG int32; STRING CString; DOUBLE 8-byte double; RECT int32
// top, bottom, left, right; SIZE/POINT two int32; BUFFER int64 n and n bytes;
// OBJECT like BUFFER holding a nested archive of int32 1 and the object
// reference; DATETIME int64 seconds since 1970 UTC, 4294967295 when invalid;
// LONG LONG int64; BOOL one byte). Version 1 is the only schema, of the list
// and of a datum, in every form ever written: another version is damage and
// raises MArchiveInvalidSchema, as does a value that cannot be read. A datum
// of a type code this program does not know is skipped by its length and
// noted in the archive's load (CArchive::noteUnknownEntry).
bool MSerializeHelper::store(CArchive& ar) const
{
    if (!ar.isStoring())
        return false;
    MLogFile& log = appContext().log;
    log.log(0, "Helper - Storing %i elements", getCount());
    indentLog();
    ar << static_cast<qint32>(1) << static_cast<qint32>(getCount());
    for (ListPosition p = getHeadPosition(); p;)
        storeSerializableDatum(ar, *static_cast<const MSerializableData*>(getNext(p)));
    unindentLog();
    log.log(0, "Helper - Finished storing");
    return true;
}

bool MSerializeHelper::load(CArchive& ar)
{
    if (!ar.isLoading())
        return false;
    MLogFile& log = appContext().log;
    log.log(0, "Helper - Loading - Begin");
    indentLog();
    deleteAll();
    ar.checkAvailable(1, 8);
    qint32 version = 0;
    ar >> version;
    if (version != 1) {
        log.log(2, "%s: Can't load data because version is %i", "MSerializeHelper::load", version);
        unindentLog();
        MArchiveInvalidSchema().raise();
    }
    qint32 count = 0;
    ar >> count;
    // Every datum takes at least its version and type ints.
    ar.checkAvailable(count, 8);
    try {
        for (qint32 i = 0; i < count; ++i) {
            if (MSerializableData* datum = loadSerializableDatum(ar))
                addTail(datum);
        }
    } catch (...) {
        unindentLog();
        throw;
    }
    unindentLog();
    log.log(0, "Helper - Loading - Finished");
    return true;
}

CObject* cloneBySerialization(const CObject* object)
{
    if (!object)
        return nullptr;
    return objectFromBytes(objectBytes(object));
}
