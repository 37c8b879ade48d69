#pragma once

// CObject is the root of every class that can be stored in an archive; a
// CRuntimeClass record per registered class gives its name, its base-class name,
// its schema and a creation function, and the class registry finds a record by
// its exact name.

#include "Common/ObjectModel/CString.h"

class CArchive;
class CObject;
class CRuntimeClass;

using CreateObjectFunction = CObject* (*)();

// Declares the members of a registered class: its record (made on first use,
// normally by registerCommonClasses), the creation function the record calls
// and the getRuntimeClass override. Put it first in the class body (it leaves
// the access public). The class's own source file defines the record with
// PLETHIC_CLASS_RECORD, from its line in Registry/ClassList.inc; a class used
// only by tests defines its record in the test file instead.
#define PLETHIC_REGISTERED_CLASS(Type)                                                                       \
public:                                                                                                      \
    static CRuntimeClass& classRecord();                                                                     \
    static CObject* createObject()                                                                           \
    {                                                                                                        \
        return new Type;                                                                                     \
    }                                                                                                        \
    CRuntimeClass* getRuntimeClass() const override                                                          \
    {                                                                                                        \
        return &classRecord();                                                                               \
    }

// Defines the record of a registered class with schema 1, as its line in
// Registry/ClassList.inc gives it (the same exact class name and base-class
// name). The record is a function-local static: it is made and registered once,
// on the first call, which registerCommonClasses makes in list order at
// start-up.
#define PLETHIC_CLASS_RECORD(name, base, Type)                                                               \
    CRuntimeClass& Type::classRecord()                                                                       \
    {                                                                                                        \
        static CRuntimeClass record(name, base, &Type::createObject, 1);                                     \
        return record;                                                                                       \
    }

class CObject
{
public:
    CObject() = default;
    virtual ~CObject() = default;
    virtual void serialize(CArchive& ar);
    virtual CRuntimeClass* getRuntimeClass() const;

    // CObject has a record but no creation function: a plain CObject is never
    // created from its name.
    static CRuntimeClass& classRecord();
};

class CRuntimeClass
{
public:
    CRuntimeClass(const char* className, const char* baseClassName, CreateObjectFunction create, int schema);
    virtual ~CRuntimeClass() = default;
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    virtual CString className() const { return m_className; }
    virtual CString baseClassName() const { return m_baseClassName; }
    virtual CObject* createObject() const;

    int schema() const { return m_schema; }
    bool canCreate() const { return m_create != nullptr; }
    const CString& name() const { return m_className; }

    static CRuntimeClass* fromName(const CString& name);

    // Writes the class record (uint16 schema, uint16 length, name bytes).
    void store(CArchive& ar) const;
    // Reads a class record; null when the name is unusable or not registered.
    static CRuntimeClass* load(CArchive& ar, int* schemaOut);

private:
    friend CRuntimeClass* installPlacedClass(const char* name, CreateObjectFunction create);

    CString m_className;
    CString m_baseClassName;
    int m_schema;
    CreateObjectFunction m_create;
};

void registerRuntimeClass(const CString& name, CRuntimeClass* record);
// Gives the placed record of that name (PLETHIC_PLACED_CLASS in ClassList.inc)
// its creation function and returns it; calling again with the same function
// returns the record again. Null when no record of that name exists, or the
// record already creates with another function (a class of this library).
CRuntimeClass* installPlacedClass(const char* name, CreateObjectFunction create);
// Number of registered names; 0 when the registry does not exist.
int registeredClassCount();
// Frees the registry table and resets its pointer (done by the application object at exit).
void freeClassRegistry();
