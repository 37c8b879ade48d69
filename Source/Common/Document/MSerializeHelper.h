#pragma once

// Typed named values. Records that must stay readable across program versions
// write their fields as a list of (type, name, value) entries: a reader looks a
// value up by name and type, keeps its default when it is missing, and skips
// entries of types it does not know by their length.

#include <QByteArray>
#include <QDateTime>

#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MExtent.h"

class QBuffer;

// One typed named value.
class MSerializableData : public CObject
{
public:
    enum Type {
        typeNone = 0,
        typeInt = 12001,
        typeString = 12002,
        typeDouble = 12003,
        typeRect = 12004,
        typeSize = 12005,
        typeBuffer = 12006,
        typeObject = 12007,
        typeDateTime = 12008,
        typeLongLong = 12009,
        typeLong = 12010,
        typePoint = 12011,
        typeBool = 12012
    };

    MSerializableData(qint32 type, const CString& name, void* value, bool owns = true);
    ~MSerializableData() override;
    MSerializableData(const MSerializableData&) = delete;
    MSerializableData& operator=(const MSerializableData&) = delete;

    // Hands the value to the caller and leaves the datum empty.
    void* take();

    qint32 type;
    bool owns;
    CString name;
    void* value;
};

// The text a type code is logged with ("INT", "STRING", ... "Unknown (%i)").
CString serializableTypeText(qint32 type);

// An owned list of MSerializableData.
class MSerializeHelper : public CObList
{
public:
    MSerializeHelper() = default;
    ~MSerializeHelper() override;

    void addInt(const CString& name, qint32 value);
    void addString(const CString& name, const CString& value);
    void addRect(const CString& name, const CRect& value);
    void addSize(const CString& name, const CSize& value);
    void addDateTime(const CString& name, const QDateTime& value);
    void addBool(const CString& name, bool value);
    void addBytes(const CString& name, const QByteArray& bytes);
    void addBuffer(const CString& name, QBuffer* buffer, bool copy);
    void addObject(const CString& name, CObject* object, bool copy, bool owns);

    bool findInt(const CString& name, qint32& out) const;
    bool findString(const CString& name, CString& out) const;
    bool findRect(const CString& name, CRect& out) const;
    bool findSize(const CString& name, CSize& out) const;
    bool findDateTime(const CString& name, QDateTime& out) const;
    bool findBool(const CString& name, bool& out) const;
    // With take the value moves to the caller; without it a deep copy is returned.
    CObject* findObject(const CString& name, bool take);
    QBuffer* findBuffer(const CString& name, bool take);
    bool findBytes(const CString& name, QByteArray& out, bool take);

    // Both return false, touching nothing, on an archive of the other direction.
    // Loading raises MArchiveInvalidSchema for a list or datum version other
    // than 1 and the archive's exceptions for a value that cannot be read.
    bool store(CArchive& ar) const;
    bool load(CArchive& ar);

    void deleteAll();

private:
    MSerializableData* findDatum(qint32 type, const CString& name) const;
    void append(qint32 type, const CString& name, void* value, bool owns = true);
};

void storeSerializableDatum(CArchive& ar, const MSerializableData& datum);
// One datum, or null when its type is not known (its bytes are skipped and
// the datum noted as unknown in the archive's load) or it holds a null
// object; a version other than 1 raises MArchiveInvalidSchema.
MSerializableData* loadSerializableDatum(CArchive& ar);

// A deep copy of an object made by storing it and reading it back.
CObject* cloneBySerialization(const CObject* object);
