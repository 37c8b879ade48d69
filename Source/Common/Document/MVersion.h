#pragma once

// A four-part program version. Parts after the first print with two digits, so
// version 2.5 prints as 2.05.

#include "Common/ObjectModel/CString.h"

class MVersion
{
public:
    MVersion() = default;
    MVersion(int major, int minor, int build, int revision)
        : major(major), minor(minor), build(build), revision(revision)
    {
    }

    // The version with the given number of parts (1 to 4): "2.80", "2.80.02", ...
    CString print(int parts) const;
    // major × 10000 + minor × 100 + build; the revision takes no part.
    int toNumber() const;

    bool operator==(const MVersion& other) const
    {
        return major == other.major && minor == other.minor && build == other.build &&
               revision == other.revision;
    }
    bool operator!=(const MVersion& other) const { return !(*this == other); }

    qint32 major = 0;
    qint32 minor = 0;
    qint32 build = 0;
    qint32 revision = 0;
};
