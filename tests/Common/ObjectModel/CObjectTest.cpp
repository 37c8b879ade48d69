#include "Common/ObjectModel/CObject.h"

#include <memory>
#include <typeinfo>

#include <QBuffer>
#include <QSet>

#include <gtest/gtest.h>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/CStringArray.h"
#include "Common/ObjectModel/MException.h"
#include "ArchiveBytes.h"
#include "Common/Registry/MClassRegistration.h"

namespace {

class ObShape : public CObject
{
    PLETHIC_REGISTERED_CLASS(ObShape)
};
// A test class's record is made before main, so the tests find it by name.
CRuntimeClass obShapeRecord("ObShape", "CObject", &ObShape::createObject, 1);
CRuntimeClass& ObShape::classRecord()
{
    return obShapeRecord;
}

// Derived without a record of its own: reports its nearest registered ancestor.
class ObUnregisteredShape : public ObShape
{
};

// A second record under a name that is already taken; used to check replacement.
CRuntimeClass g_replacedFirst("ObReplaced", "CObject", &ObShape::createObject, 1);
CRuntimeClass g_replacedSecond("ObReplaced", "ObShape", &ObShape::createObject, 1);

char g_copiedName[] = "ObCopied";
CRuntimeClass g_copied(g_copiedName, nullptr, &ObShape::createObject, 1);

} // namespace

TEST(ClassRegistry, BuiltInRecords)
{
    const CRuntimeClass& object = CObject::classRecord();
    EXPECT_EQ(object.className(), CString("CObject"));
    EXPECT_TRUE(object.baseClassName().isEmpty());
    EXPECT_EQ(object.schema(), -1);
    EXPECT_EQ(object.createObject(), nullptr);

    const CRuntimeClass& list = CObList::classRecord();
    EXPECT_EQ(list.className(), CString("CObList"));
    EXPECT_EQ(list.baseClassName(), CString("CObject"));
    EXPECT_EQ(list.schema(), 0);
    std::unique_ptr<CObject> made(list.createObject());
    ASSERT_NE(dynamic_cast<CObList*>(made.get()), nullptr);
    EXPECT_EQ(made->getRuntimeClass(), &CObList::classRecord());
}

TEST(ClassRegistry, LookUpIsExact)
{
    EXPECT_EQ(CRuntimeClass::fromName("CObList"), &CObList::classRecord());
    EXPECT_EQ(CRuntimeClass::fromName("CObject"), &CObject::classRecord());
    EXPECT_EQ(CRuntimeClass::fromName("ObShape"), &ObShape::classRecord());
    for (const char* name : {"coblist", "COBLIST", "CObList ", " CObList", "CObLis", ""})
        EXPECT_EQ(CRuntimeClass::fromName(name), nullptr) << '"' << name << '"';
}

TEST(ClassRegistry, LaterRegistrationReplacesWithoutNewEntry)
{
    EXPECT_EQ(CRuntimeClass::fromName("ObReplaced"), &g_replacedSecond);
    const int before = registeredClassCount();
    registerRuntimeClass("ObReplaced", &g_replacedFirst);
    EXPECT_EQ(registeredClassCount(), before);
    EXPECT_EQ(CRuntimeClass::fromName("ObReplaced"), &g_replacedFirst);
    registerRuntimeClass("ObReplaced", &g_replacedSecond);
}

TEST(ClassRegistry, ClassesWithoutRecordReportTheirAncestor)
{
    ObUnregisteredShape shape;
    EXPECT_EQ(shape.getRuntimeClass(), &ObShape::classRecord());
    CPtrList pointers;
    CStringArray strings;
    CArchive archive(nullptr, CArchive::store);
    EXPECT_EQ(pointers.getRuntimeClass(), &CObject::classRecord());
    EXPECT_EQ(strings.getRuntimeClass(), &CObject::classRecord());
    EXPECT_EQ(archive.getRuntimeClass(), &CObject::classRecord());

    // Stored under the ancestor's name, it comes back as the ancestor.
    QByteArray bytes = archiveBytes([&](CArchive& out) { out << static_cast<const CObject*>(&shape); });
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive in(&buffer, CArchive::load);
    std::unique_ptr<CObject> back(in.readObject(nullptr));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(typeid(*back), typeid(ObShape));
}

TEST(ClassRegistry, NamesAreCopied)
{
    g_copiedName[0] = 'X';
    EXPECT_EQ(g_copied.className(), CString("ObCopied"));
    EXPECT_TRUE(g_copied.baseClassName().isEmpty());
    EXPECT_EQ(CRuntimeClass::fromName("ObCopied"), &g_copied);
    g_copiedName[0] = 'O';
}

// Each record is defined beside its class from the class's line in the list:
// the two must give the same names, and the record must be the one its
// objects report.
TEST(ClassRegistry, EveryListedClassHasTheRecordOfItsLine)
{
    const std::vector<MListedClass>& lines = commonClassList();
    EXPECT_EQ(int(lines.size()), registerCommonClasses());
    QSet<QByteArray> names;
    for (const MListedClass& line : lines) {
        SCOPED_TRACE(line.name);
        ASSERT_NE(line.record, nullptr);
        EXPECT_STREQ(line.record->className().constData(), line.name);
        EXPECT_STREQ(line.record->baseClassName().constData(), line.baseName);
        EXPECT_EQ(CRuntimeClass::fromName(line.name), line.record);
        EXPECT_TRUE(line.record == &CObject::classRecord() || line.record == &CObList::classRecord() ||
                    line.record->schema() == 1);
        EXPECT_FALSE(names.contains(line.name));
        names.insert(line.name);
        if (line.record->canCreate()) {
            std::unique_ptr<CObject> made(line.record->createObject());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getRuntimeClass(), line.record);
        }
    }
}

TEST(Exceptions, MessagesAndFamily)
{
    try {
        MArchiveBadIndex().raise();
    } catch (const MArchiveException& e) {
        EXPECT_STREQ(e.what(), "Class or object index refers to incorrect type");
    }
    EXPECT_STREQ(MArchiveWrongMode().what(),
                 "Attempting to read from archive in write mode or write in read mode");
    EXPECT_STREQ(MArchiveMapFull().what(), "Archive's object map is full");
    EXPECT_STREQ(MArchiveNullClass().what(), "Called WriteClass() with NULL value");
    EXPECT_STREQ(MArchiveInvalidSchema().what(),
                 "Invalid schema: Attempt to read/write a class that is not serializable");
    EXPECT_STREQ(MArchiveUnexpectedTagType().what(), "Object tag found when class tag was expected");
    EXPECT_STREQ(MArchiveInvalidIndex().what(), "Class or object index not in array");
    EXPECT_STREQ(MArchiveCreateObjectFailed().what(), "Failed to create object from class name");
    EXPECT_STREQ(MException(QString::fromUtf8("caf\xC3\xA9")).what(), "caf\xC3\xA9");
}

TEST(Exceptions, CloneKeepsTheMostDerivedClass)
{
    std::unique_ptr<MException> copy;
    try {
        MArchiveUnknownClass().raise();
    } catch (const MException& e) {
        copy.reset(e.clone());
    }
    ASSERT_NE(dynamic_cast<MArchiveUnknownClass*>(copy.get()), nullptr);
    EXPECT_THROW(copy->raise(), MArchiveUnknownClass);
    EXPECT_STREQ(copy->what(), "Unknown class stored in archive");
}

TEST(Exceptions, FutureVersionIsNotAnArchiveException)
{
    bool caughtAsArchive = false;
    bool caughtAsFuture = false;
    try {
        try {
            throwFutureVersion();
        } catch (const MArchiveException&) {
            caughtAsArchive = true;
        }
    } catch (const MLoadingFutureVersionException& e) {
        caughtAsFuture = true;
        EXPECT_STREQ(e.what(), "Loading an assignment saved with a more recent version");
    }
    EXPECT_FALSE(caughtAsArchive);
    EXPECT_TRUE(caughtAsFuture);
    EXPECT_THROW(throwFutureVersion(), QException);
}
