#include "Common/ObjectModel/MException.h"

#include <QObject>

MException::MException(const QString& message) : m_message(message) {}

const char* MException::what() const noexcept
{
    return m_message.constData();
}

void MException::raise() const
{
    throw *this;
}

MException* MException::clone() const
{
    return new MException(*this);
}

void MArchiveException::raise() const
{
    throw *this;
}

MArchiveException* MArchiveException::clone() const
{
    return new MArchiveException(*this);
}

#define PLETHIC_FIXED_EXCEPTION_BODY(Name, Base, text)                                                       \
    Name::Name() : Base(QObject::tr(text)) {}                                                                \
    void Name::raise() const                                                                                 \
    {                                                                                                        \
        throw *this;                                                                                         \
    }                                                                                                        \
    Name* Name::clone() const                                                                                \
    {                                                                                                        \
        return new Name(*this);                                                                              \
    }

PLETHIC_FIXED_EXCEPTION_BODY(MArchiveWrongMode, MArchiveException,
                             "Attempting to read from archive in write mode or write in read mode")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveMapFull, MArchiveException, "Archive's object map is full")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveNullClass, MArchiveException, "Called WriteClass() with NULL value")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveInvalidSchema, MArchiveException,
                             "Invalid schema: Attempt to read/write a class that is not serializable")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveUnknownSchema, MArchiveException,
                             "Schema being loaded does not match that of runtime class and class is not "
                             "versionable")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveUnexpectedTagType, MArchiveException,
                             "Object tag found when class tag was expected")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveUnknownClass, MArchiveException, "Unknown class stored in archive")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveInvalidIndex, MArchiveException, "Class or object index not in array")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveBadIndex, MArchiveException,
                             "Class or object index refers to incorrect type")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveCreateObjectFailed, MArchiveException,
                             "Failed to create object from class name")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveTruncated, MArchiveException,
                             "Archive data ends before the announced length")
PLETHIC_FIXED_EXCEPTION_BODY(MArchiveTooDeep, MArchiveException, "Archive objects are nested too deeply")
PLETHIC_FIXED_EXCEPTION_BODY(MLoadingFutureVersionException, MException,
                             "Loading an assignment saved with a more recent version")

void throwFutureVersion()
{
    MLoadingFutureVersionException().raise();
    // raise() always throws; this keeps the [[noreturn]] promise visible to the compiler.
    throw MLoadingFutureVersionException();
}
