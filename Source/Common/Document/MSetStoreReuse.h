#pragma once

// MSetStoreReuse: what storing a worksheet's content asks of a caller that
// keeps the stored bytes of each set (the undo history): whether a set's
// bytes stored before can stand where the set would be stored again, and,
// after each set, where its stored numbering began.

#include <QtGlobal>

class CArchive;
class MGenerator;

class MSetStoreReuse
{
public:
    virtual ~MSetStoreReuse() = default;
    // Before the set at index is stored: true when the bytes it was stored
    // as before were placed on the device instead, and the archive took
    // over what they number (CArchive::adoptEntries).
    virtual bool place(int index, const MGenerator& set, CArchive& ar) = 0;
    // After the set at index was stored or placed; firstEntry was the
    // archive's next entry before it.
    virtual void stored(int index, const MGenerator& set, CArchive& ar, qint32 firstEntry) = 0;
};
