#pragma once

// The exceptions of the archive and of loading data written by a newer version.
// Catch MArchiveException for any failure of the tag and class machinery or of
// damaged lengths, MLoadingFutureVersionException for newer data, and MException
// for both; the message is read through what().

#include <QException>
#include <QString>

#include "Common/ObjectModel/CString.h"

class MException : public QException
{
public:
    explicit MException(const QString& message);
    MException(const MException& other) = default;
    ~MException() override = default;

    // The message bytes (UTF-8), valid while the exception lives.
    const char* what() const noexcept override;
    void raise() const override;
    MException* clone() const override;

private:
    CString m_message;
};

class MArchiveException : public MException
{
public:
    explicit MArchiveException(const QString& message) : MException(message) {}
    void raise() const override;
    MArchiveException* clone() const override;
};

// A member of the family with a fixed, translated message: raise throws and clone
// copies the exact class, so handlers for the class itself catch a re-raised copy.
#define PLETHIC_FIXED_EXCEPTION(Name, Base)                                                                  \
    class Name : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        Name();                                                                                              \
        void raise() const override;                                                                         \
        Name* clone() const override;                                                                        \
    };

PLETHIC_FIXED_EXCEPTION(MArchiveWrongMode, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveMapFull, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveNullClass, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveInvalidSchema, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveUnknownSchema, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveUnexpectedTagType, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveUnknownClass, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveInvalidIndex, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveBadIndex, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MArchiveCreateObjectFailed, MArchiveException)
// A length or count read from the stream exceeds the bytes the device still holds.
PLETHIC_FIXED_EXCEPTION(MArchiveTruncated, MArchiveException)
// Objects nested beyond the depth the reader accepts.
PLETHIC_FIXED_EXCEPTION(MArchiveTooDeep, MArchiveException)
PLETHIC_FIXED_EXCEPTION(MLoadingFutureVersionException, MException)

#undef PLETHIC_FIXED_EXCEPTION

// Thrown by every reader that meets a version number newer than it knows.
[[noreturn]] void throwFutureVersion();
