#include "Common/ObjectModel/CObject.h"

#include <QByteArray>
#include <QHash>

#include "Common/ObjectModel/CArchive.h"

namespace {

// The process-wide class registry. A plain pointer, so it is valid (null) before
// any static constructor runs, whichever record registers first.
QHash<CString, CRuntimeClass*>* g_classRegistry = nullptr;

// Stored class names are accepted only below this length.
constexpr int kStoredNameLimit = 64;

} // namespace

void CObject::serialize(CArchive&) {}

CRuntimeClass& CObject::classRecord()
{
    // Schema -1 and no creation function: a plain CObject is never stored or
    // created by name.
    static CRuntimeClass record("CObject", "", nullptr, -1);
    return record;
}

CRuntimeClass* CObject::getRuntimeClass() const
{
    return &classRecord();
}

CRuntimeClass::CRuntimeClass(const char* className, const char* baseClassName, CreateObjectFunction create,
                             int schema)
    : m_className(className ? className : ""), m_baseClassName(baseClassName ? baseClassName : ""),
      m_schema(schema), m_create(create)
{
    registerRuntimeClass(m_className, this);
}

CObject* CRuntimeClass::createObject() const
{
    return m_create ? m_create() : nullptr;
}

CRuntimeClass* CRuntimeClass::fromName(const CString& name)
{
    if (!g_classRegistry || g_classRegistry->isEmpty())
        return nullptr;
    return g_classRegistry->value(name, nullptr);
}

// Class record: uint16 low 16 bits of the schema, uint16 name length, the name
// bytes without terminator.
void CRuntimeClass::store(CArchive& ar) const
{
    ar << static_cast<quint16>(m_schema & 0xFFFF);
    ar << static_cast<quint16>(m_className.getLength());
    ar.write(m_className.constData(), m_className.getLength());
}

CRuntimeClass* CRuntimeClass::load(CArchive& ar, int* schemaOut)
{
    if (!schemaOut)
        return nullptr;
    quint16 schema = 0;
    quint16 length = 0;
    ar >> schema;
    *schemaOut = schema;
    ar >> length;
    if (length >= kStoredNameLimit)
        return nullptr;
    QByteArray name(length, '\0');
    if (ar.read(name.data(), length) != length)
        return nullptr;
    // No registered name holds a zero byte; refusing it keeps the match exact
    // (the string would otherwise stop at the zero).
    if (name.contains('\0'))
        return nullptr;
    return fromName(CString(name.constData(), length));
}

void registerRuntimeClass(const CString& name, CRuntimeClass* record)
{
    if (!g_classRegistry)
        g_classRegistry = new QHash<CString, CRuntimeClass*>();
    (*g_classRegistry)[name] = record;
}

CRuntimeClass* installPlacedClass(const char* name, CreateObjectFunction create)
{
    CRuntimeClass* record = CRuntimeClass::fromName(CString(name));
    // Only a placed record has a schema of 1 and no creation function.
    if (!record || record->schema() != 1 || !create)
        return nullptr;
    if (!record->m_create)
        record->m_create = create;
    return record->m_create == create ? record : nullptr;
}

int registeredClassCount()
{
    return g_classRegistry ? g_classRegistry->size() : 0;
}

void freeClassRegistry()
{
    delete g_classRegistry;
    g_classRegistry = nullptr;
}
