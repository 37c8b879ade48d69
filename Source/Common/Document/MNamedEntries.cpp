#include "Common/Document/MNamedEntries.h"

#include "Common/Context/MAppContext.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace {

bool isEntry(const MSerializableData& datum, const MNamedEntry& entry)
{
    return datum.type == entry.type && datum.name == entry.name;
}

// The index of the datum's entry in 'written', or 'count' when it has none.
// Records are read in the order they are written, so the entry after the
// last one found is tried first.
size_t entryIndex(const MSerializableData& datum, const MNamedEntry* written, size_t count, size_t next)
{
    if (next < count && isEntry(datum, written[next]))
        return next;
    for (size_t i = 0; i < count; ++i) {
        if (isEntry(datum, written[i]))
            return i;
    }
    return count;
}

} // namespace

void noteUnknownEntries(CArchive& ar, const MSerializeHelper& values, const char* record,
                        const MNamedEntry* written, size_t count)
{
    // Every record writes far fewer entries than the mask holds; those beyond
    // it would only go unchecked for a second copy.
    quint64 seen = 0;
    size_t next = 0;
    for (ListPosition p = values.getHeadPosition(); p;) {
        const auto& datum = *static_cast<const MSerializableData*>(values.getNext(p));
        const size_t at = entryIndex(datum, written, count, next);
        const quint64 bit = at < 64 ? quint64(1) << at : 0;
        if (at < count && (seen & bit) == 0) {
            seen |= bit;
            next = at + 1;
            continue;
        }
        ar.noteUnknownEntry(formatText("{%s %s} in %s", serializableTypeText(datum.type).constData(),
                                       datum.name.constData(), record));
    }
}

bool writtenByOtherProgram(const MSerializeHelper* values, CString& writer)
{
    CString product;
    CString version;
    const bool named = values && values->findString("ProductName", product);
    if (values)
        values->findString("ProductVersion", version);
    writer = product + " " + version;
    const ProgramInfo& program = appContext().programInfo;
    if (named && product.compareNoCase(program.title.constData()) != 0)
        return true;
    MVersion written;
    return written.parse(version) && written.greaterThan(program.version);
}

bool acceptUnknownEntries(const CArchive& ar, bool newerData, const CString& writer)
{
    MLogFile& log = appContext().log;
    for (const CString& entry : ar.unknownEntries()) {
        if (newerData)
            log.log(1, "Loading - Skipped %s, written by %s", entry.constData(), writer.constData());
        else
            log.log(2, "Loading error - File is probably corrupted (unknown value %s)", entry.constData());
    }
    if (ar.unknownEntryCount() > qint64(ar.unknownEntries().size()))
        log.log(newerData ? 1 : 2, "Loading - %lli unknown values in all",
                static_cast<long long>(ar.unknownEntryCount()));
    return newerData || ar.unknownEntries().empty();
}

bool settleUnknownEntries(const CArchive& ar, const MSerializeHelper* values)
{
    CString writer;
    const bool newerData = writtenByOtherProgram(values, writer);
    if (!acceptUnknownEntries(ar, newerData, writer))
        MArchiveException(QStringLiteral("unknown value %1").arg(ar.unknownEntries().front().toQString()))
            .raise();
    return newerData;
}
