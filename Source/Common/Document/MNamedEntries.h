#pragma once

// The entries each named-value record is written with, and what a load makes
// of the entries outside them. A file of this program, of this version or an
// older one, holds none: such an entry is a name or type changed by damage,
// and taking the field's default in its place would let the next save write
// that default over the teacher's value, so the file is refused as damaged.
// A file of a newer version, or of another program of the family, may hold
// entries this program never writes: those are skipped and logged.

#include <cstddef>

#include "Common/ObjectModel/CString.h"

class CArchive;
class MSerializeHelper;

// One entry a record writes: its type code and its name.
struct MNamedEntry
{
    qint32 type;
    const char* name;
};

// Notes in the archive's load every entry of a list just read that is not one
// of the 'count' entries 'written', and every second copy of one of them, as
// "{INT OrientatioN} in the page settings" ('record' names the record).
void noteUnknownEntries(CArchive& ar, const MSerializeHelper& values, const char* record,
                        const MNamedEntry* written, size_t count);

// Whether the program a worksheet names as its writer ("ProductName" and
// "ProductVersion" of its list) is another program or a newer version of this
// one; 'writer' gets the two as the file gives them. A file that names no
// other program and no newer version counts as this program's own.
bool writtenByOtherProgram(const MSerializeHelper* values, CString& writer);

// Logs the unknown entries the archive's load met: as skipped data when
// 'newerData', else as damage. True when there are none or they are skipped.
bool acceptUnknownEntries(const CArchive& ar, bool newerData, const CString& writer);

// Settles the unknown entries of a whole worksheet load once its list of
// values ('values', null for a form without one) is read: for a file of this
// program raises MArchiveException, for a file of a newer or another program
// logs them. Returns whether the file may hold newer data, for the parts read
// later on their own (a read-only set's stored options).
bool settleUnknownEntries(const CArchive& ar, const MSerializeHelper* values);
