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

    // Reads "major.minor.build.revision" (missing parts 0; runs of dots count
    // as one). False, keeping the old value, for an empty text or one without
    // a first part.
    bool parse(const CString& text);
    // Exactly the given number of parts (1 to 4): "2", "2.80", "2.80.02", ...
    CString print(int parts) const;
    // The significant parts (down to the last part that is not 0, at least the
    // major), but no fewer than minParts: the form stored in worksheet files.
    CString printAtLeast(int minParts) const;
    // major × 10000 + minor × 100 + build; the revision takes no part.
    int toNumber() const;
    bool isNull() const { return major == 0 && minor == 0 && build == 0 && revision == 0; }

    bool lessOrEqual(const MVersion& other) const { return compare(other) <= 0; }
    bool greaterThan(const MVersion& other) const { return compare(other) > 0; }
    bool greaterOrEqual(const MVersion& other) const { return compare(other) >= 0; }

    bool operator==(const MVersion& other) const { return compare(other) == 0; }
    bool operator!=(const MVersion& other) const { return !(*this == other); }

    qint32 major = 0;
    qint32 minor = 0;
    qint32 build = 0;
    qint32 revision = 0;

private:
    int compare(const MVersion& other) const;
};
