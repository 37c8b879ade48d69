// The worksheet file: a small container (magic numbers, version, header
// length, checksum) around a compressed block that holds the content (the
// heading and a named-value list with the sets in their read-only form and the
// page settings). The same content compressed is the undo snapshot. Loading
// gives the two older forms a chance first.

#include <functional>
#include <iterator>
#include <memory>
#include <new>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QtEndian>

#include <zlib.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MBoundedInflate.h"
#include "Common/Document/MByteSink.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MMFCDocument.h"
#include "Common/Document/MNamedEntries.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MReadProgress.h"
#include "Common/Document/MSaveLeftovers.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/Document/MSetStoreReuse.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MWholeFile.h"

namespace {

const qint32 kMagic[4] = {8012006, 3132007, 8152008, 4082010};
constexpr qint32 kContainerVersion = 3;
constexpr qint32 kHeaderBytes = 2;
constexpr qint32 kContentVersion = 1;
// The entries of the content's list, in the order they are written.
const MNamedEntry kContentEntries[] = {
    {MSerializableData::typeObject, "GenericList"},    {MSerializableData::typeString, "ProductName"},
    {MSerializableData::typeString, "ProductVersion"}, {MSerializableData::typeString, "SaveTime"},
    {MSerializableData::typeInt, "StartNum"},          {MSerializableData::typeInt, "PageSize"},
    {MSerializableData::typeInt, "Orientation"},       {MSerializableData::typeRect, "DesiredMargins"},
    {MSerializableData::typeInt, "AnswersRevealed"},   {MSerializableData::typeInt, "NumColumns"},
};
// The compressed block of the largest worksheet that may inflate (a block
// holds at most a little more than its content when nothing compresses).
constexpr qint64 kMaxBlockBytes = MInflateLimits().maxTotal + (1 << 20);

QString documentText(const char* text)
{
    return MDocument::tr(text);
}

void warn(const char* title, const QString& text)
{
    MDocument::reportMessage(MDocument::warningMessage, documentText(title), text);
}

QString newerVersionText()
{
    return documentText(
        "The assignment you are trying to open was saved with a newer version of our software.  "
        "Please update your software and try again.");
}

QString corruptedText()
{
    return documentText(
        "The assignment you are trying to open has been corrupted: the file is damaged and cannot be "
        "read.");
}

void warnDamaged()
{
    warn("Corrupted File", corruptedText());
}

// A failure while reading: newer data says so, everything else (damage, or
// a file that asks for more memory than there is) is a damaged file.
void reportReadFailure(const char* what, bool newer, bool showMessages)
{
    appContext().log.log(3, "Loading EXCEPTION: %s", what);
    if (!showMessages)
        return;
    if (newer)
        warn("Unable to Open Assignment", newerVersionText());
    else
        warnDamaged();
}

// Reads the container after its magic numbers: version, header length,
// checksum and the compressed block, checked against the checksum. False, with
// the teacher told why, for a newer or damaged container.
bool readCompressedBlock(CArchive& ar, QByteArray& compressed)
{
    MLogFile& log = appContext().log;
    auto truncated = [&]() {
        log.log(2, "Loading error - File is probably corrupted (truncated header)");
        warnDamaged();
        return false;
    };
    if (ar.bytesLeft() < 4)
        return truncated();
    qint32 version = 0;
    ar >> version;
    if (version > kContainerVersion) {
        log.log(2, "Loading error - Serialize version unknown: %i.  This is %i.", version, kContainerVersion);
        warn("Unable to Open Assignment",
             documentText("The assignment you are trying to open was saved with a newer version of our "
                          "software.  Please update your software and try again.  (Error D2-%1 <-- %2)")
                 .arg(kContainerVersion)
                 .arg(version));
        return false;
    }
    // No version was ever written below 1; 0xFFFFFFFF is damage, not version 3.
    if (version < 1) {
        log.log(2, "Loading error - Serialize version unknown: %i.  This is %i.", version, kContainerVersion);
        warnDamaged();
        return false;
    }
    if (ar.bytesLeft() < 4)
        return truncated();
    quint32 headerBytes = 0;
    ar >> headerBytes;
    if (headerBytes < 2) {
        log.log(2, "Loading error - Illegal number of header bytes (%u)", headerBytes);
        warn("Unable to Open Assignment",
             documentText("The assignment you are trying to open was saved with a newer version of our "
                          "software.  Please update your software and try again.  (Error D3-%1 B)")
                 .arg(headerBytes));
        return false;
    }
    // The checksum, the skipped header bytes and the block length.
    if (ar.bytesLeft() < qint64(headerBytes) + 4)
        return truncated();
    quint16 checksum = 0;
    ar >> checksum;
    ar.device()->skip(qint64(headerBytes) - 2);
    qint32 length = 0;
    ar >> length;
    if (length < 0 || length > kMaxBlockBytes)
        return truncated();
    // A block cut short by the end of the file is checked as far as it goes.
    const qint64 available = ar.bytesLeft();
    compressed = QByteArray(int(length < available ? length : available), Qt::Uninitialized);
    compressed.resize(ar.read(compressed.data(), compressed.size()));
    if (qChecksum(compressed.constData(), uint(compressed.size())) != checksum) {
        log.log(2, "Loading error - File is probably corrupted (wrong checksum)");
        warnDamaged();
        return false;
    }
    // The block ends the file: anything after it was put there by someone else.
    if (ar.bytesLeft() > 0) {
        log.log(2, "Loading error - File is probably corrupted (%lld bytes after the block)",
                static_cast<long long>(ar.bytesLeft()));
        warnDamaged();
        return false;
    }
    return true;
}

// A temporary file of a save that did not finish: the start of a container
// as this program writes it (empty, cut inside the header, or with a block
// shorter than announced) or, when 'whole' is set, all of it.
bool isSaveLeftover(const QString& path, bool whole)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64);
    QByteArray magic(int(sizeof(kMagic)), '\0');
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint32>(kMagic[i], magic.data() + 4 * i);
    if (head.size() < magic.size())
        return magic.startsWith(head);
    const int lengthAt = magic.size() + 8 + kHeaderBytes;
    if (!head.startsWith(magic) || head.size() < lengthAt + 4)
        return head.startsWith(magic);
    const qint32 headerBytes = qFromLittleEndian<qint32>(head.constData() + magic.size() + 4);
    const qint32 length = qFromLittleEndian<qint32>(head.constData() + lengthAt);
    const qint64 wholeSize = lengthAt + 4 + qint64(length);
    return headerBytes == kHeaderBytes && length >= 0 &&
           (file.size() < wholeSize || (whole && file.size() == wholeSize));
}

bool isPageSizeCode(qint32 code)
{
    return code >= 0 && code <= QPageSize::LastPageSize && QPageSize(QPageSize::PageSizeId(code)).isValid();
}

// Margins leave some paper between them.
bool marginsFit(const CRect& m, const CSize& paper)
{
    return m.left >= 0 && m.top >= 0 && m.right >= 0 && m.bottom >= 0 &&
           qint64(m.left) + m.right < paper.cx && qint64(m.top) + m.bottom < paper.cy;
}

bool acceptedSetting(const char* name, qint32 value, bool possible)
{
    if (!possible)
        appContext().log.log(2, "Loading - %s %i cannot be used; the worksheet keeps its own", name, value);
    return possible;
}

// The list of the sets' stored forms, written as any list, that tells the
// device's position where each set begins and where the last one ends, and
// lets a caller place a set's bytes stored before instead of storing it.
class MarkedSetList : public CObList
{
public:
    MarkedSetList(const std::function<void(qint64)>& atSetBound, MSetStoreReuse* reuse)
        : m_atSetBound(atSetBound), m_reuse(reuse)
    {
    }

    // Every form is made before anything is written, so that none is put
    // where an object the archive numbered and freed was; a form takes its
    // set's fields only when it is written, which a placed set never is.
    void addSet(MGenerator& set)
    {
        addTail(MReadOnlyGenerator::makeStorageForm().release());
        m_sets.push_back(&set);
    }

    void serialize(CArchive& ar) override
    {
        if (!m_atSetBound || !ar.isStoring() || !ar.device()) {
            int index = 0;
            for (ListPosition position = getHeadPosition(); position; ++index)
                formAt(position)->lendFrom(*m_sets[size_t(index)]);
            CObList::serialize(ar);
            return;
        }
        ar.writeCount(static_cast<quint32>(getCount()));
        int index = 0;
        for (ListPosition position = getHeadPosition(); position; ++index) {
            m_atSetBound(ar.device()->pos());
            MReadOnlyGenerator* form = formAt(position);
            MGenerator& set = *m_sets[size_t(index)];
            const qint32 first = ar.nextEntry();
            if (!m_reuse || !m_reuse->place(index, set, ar)) {
                form->lendFrom(set);
                ar.writeObject(form);
            }
            if (m_reuse)
                m_reuse->stored(index, set, ar, first);
        }
        m_atSetBound(ar.device()->pos());
    }

private:
    MReadOnlyGenerator* formAt(ListPosition& position)
    {
        return static_cast<MReadOnlyGenerator*>(getNext(position));
    }

    std::function<void(qint64)> m_atSetBound;
    MSetStoreReuse* m_reuse;
    std::vector<MGenerator*> m_sets;
};

} // namespace

// Container (little-endian):
//   int32 8012006, 3132007, 8152008, 4082010 (magic), int32 3 (version),
//   int32 N = 2 (header bytes), uint16 qChecksum of the compressed block,
//   N - 2 further header bytes (none written; skipped on reading), int32 L,
//   L bytes qCompress(content) (level 9 in canonical mode, else zlib's default).
// Versions 1 and 2 are the older forms of MMFCDocument.
bool MDocument::serialize(CArchive& ar)
{
    if (ar.isLoading())
        return loadContainer(ar);
    for (qint32 magic : kMagic)
        ar << magic;
    ar << kContainerVersion << kHeaderBytes;
    QByteArray content;
    // A content that could not be stored whole is not written as if it were.
    if (!storeContentInto(content))
        return false;
    const QByteArray compressed = compactCompress(content, canonical ? 9 : -1);
    // Compressing fails only without memory: no empty block stands in for the worksheet.
    if (compressed.isEmpty())
        return false;
    ar << static_cast<quint16>(qChecksum(compressed.constData(), uint(compressed.size())));
    ar << compressed;
    return true;
}

bool MDocument::loadContainer(CArchive& ar)
{
    MLogFile& log = appContext().log;
    try {
        if (loadLegacy(ar))
            return true;
    } catch (const MLoadingFutureVersionException& e) {
        log.log(3, "Loading EXCEPTION: %s", e.what());
        warn("Unable to Open Assignment", newerVersionText());
        return false;
    }
    log.log(1, "Loading from file - Using v3 logic");
    qint32 magic[4] = {0, 0, 0, 0};
    ar >> magic[0] >> magic[1] >> magic[2] >> magic[3];
    for (int i = 0; i < 4; ++i) {
        if (magic[i] != kMagic[i]) {
            log.log(2, "Loading error - File is probably corrupted (bad magic number)");
            warn("Corrupted File",
                 documentText(
                     "The file you are trying to open does not appear to be a valid assignment file: it "
                     "is not a worksheet of this program, or it is damaged."));
            return false;
        }
    }
    QByteArray compressed;
    if (!readCompressedBlock(ar, compressed))
        return false;
    bool inflated = false;
    const QByteArray content = boundedUncompress(compressed, &inflated);
    if (!inflated) {
        log.log(2, "Loading error - File is probably corrupted (block does not inflate)");
        warnDamaged();
        return false;
    }
    return loadContent(content, true);
}

// Content: int32 1 (content version), the heading (MHeading::serialize), then
// one named-value list: "GenericList" OBJECT (a CObList of the sets' read-only
// forms), "ProductName" and "ProductVersion" STRING, "SaveTime" STRING (not in
// canonical mode, nor in an undo snapshot), "StartNum", "PageSize",
// "Orientation" INT, "DesiredMargins" RECT, "AnswersRevealed", "NumColumns"
// INT. Nothing follows the list. A content without "GenericList", with bytes
// after the list or with a value that cannot be read is refused as damaged;
// the other values keep the worksheet's own when missing. An entry of another
// name or type, here or in a record inside, is damage too, unless the values
// name a newer version or another program as the writer (MNamedEntries.h).
QByteArray MDocument::storeContent()
{
    QByteArray content;
    storeContentInto(content);
    return content;
}

bool MDocument::storeContentInto(QByteArray& content)
{
    MByteSink buffer;
    buffer.open(QIODevice::ReadWrite);
    const bool stored = storeContentTo(buffer);
    content = buffer.data();
    return stored;
}

bool MDocument::storeContentTo(QIODevice& device, const std::function<void(qint64)>& atSetBound,
                               MSetStoreReuse* reuse, bool saveTime)
{
    try {
        CArchive ar(&device, CArchive::store);
        ar << kContentVersion;
        heading.serialize(ar);
        MSerializeHelper values;
        auto* list = new MarkedSetList(atSetBound, reuse);
        values.addObject("GenericList", list, false, true);
        for (ListPosition p = sets.getHeadPosition(); p;)
            list->addSet(*static_cast<MGenerator*>(sets.getNext(p)));
        const ProgramInfo& program = appContext().programInfo;
        values.addString("ProductName", program.title);
        values.addString("ProductVersion", program.version.printAtLeast(2));
        if (saveTime && !canonical)
            values.addString("SaveTime", CString(QDateTime::currentDateTime().toString("MM/dd/yy hh:mm:ss")));
        values.addInt("StartNum", startNum);
        values.addInt("PageSize", pageSizeCode);
        values.addInt("Orientation", orientation);
        values.addRect("DesiredMargins", margins);
        values.addInt("AnswersRevealed", answersRevealed);
        values.addInt("NumColumns", numColumns);
        values.store(ar);
        return ar.close();
    } catch (const MException& e) {
        appContext().log.log(3, "Storing EXCEPTION: %s", e.what());
    }
    return false;
}

bool MDocument::loadContent(const QByteArray& bytes, bool showMessages)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MHeading loadedHeading;
    MSerializeHelper values;
    const MReadProgress::Content reading(bytes.size());
    try {
        // Planes read alike hold their axes, grid and labels once, as the
        // generated ones did: shared once everything is read and in place.
        MShapeReadSharing sharing;
        CArchive ar(&buffer, CArchive::load);
        ar.checkAvailable(4);
        qint32 version = 0;
        ar >> version;
        if (version > kContentVersion) {
            if (showMessages)
                warn("Unable to Open Assignment",
                     documentText(
                         "The assignment you are trying to open was saved with a newer version of our "
                         "software.  Please update your software and try again.  (%1 loading %2)")
                         .arg(kContentVersion)
                         .arg(version));
            return false;
        }
        if (version < 1)
            MArchiveInvalidSchema().raise();
        loadedHeading.serialize(ar);
        if (!values.load(ar))
            MArchiveInvalidSchema().raise();
        // The list ends the content: a byte after it is damage, not a part of
        // the worksheet left unread.
        ar.checkReadWhole();
        noteUnknownEntries(ar, values, "the worksheet's values", kContentEntries, std::size(kContentEntries));
        const bool newerData = settleUnknownEntries(ar, &values);
        MReadProgress::reached(ar);
        if (!applyContent(loadedHeading, values, newerData))
            return false;
        sharing.shareAlike();
        return true;
    } catch (const MLoadingFutureVersionException& e) {
        reportReadFailure(e.what(), true, showMessages);
    } catch (const MException& e) {
        reportReadFailure(e.what(), false, showMessages);
    } catch (const std::bad_alloc&) {
        reportReadFailure("out of memory", false, showMessages);
    }
    return false;
}

// Everything that can fail is checked before the first field is applied.
bool MDocument::applyContent(MHeading& loadedHeading, MSerializeHelper& values, bool newerData)
{
    CObList loadedSets;
    takeSetListValue(values, loadedSets);
    CString unused;
    values.findString("ProductName", unused);
    values.findString("ProductVersion", unused);
    values.findString("SaveTime", unused);
    // Values the program cannot produce keep the worksheet's own and are logged.
    values.findInt("StartNum", startNum);
    qint32 value = 0;
    if (values.findInt("AnswersRevealed", value))
        answersRevealed = value != 0 ? 1 : 0;
    if (values.findInt("NumColumns", value))
        numColumns = acceptedSetting("NumColumns", value, value == 1 || value == 2) ? value : numColumns;
    if (values.findInt("PageSize", value) && acceptedSetting("PageSize", value, isPageSizeCode(value)) &&
        value != pageSizeCode) {
        pageSizeCode = value;
        updatePaperSize();
    }
    if (values.findInt("Orientation", value))
        orientation = acceptedSetting("Orientation", value, value == 0 || value == 1) ? value : orientation;
    CRect loadedMargins;
    if (values.findRect("DesiredMargins", loadedMargins) &&
        acceptedSetting("DesiredMargins", loadedMargins.left, marginsFit(loadedMargins, pageSizeTwips())))
        margins = loadedMargins;
    heading = loadedHeading;
    sets.addTail(loadedSets);
    loadedSets.removeAll();
    convertReadOnlySets(sets, newerData);
    if (anyReadOnlySet() && appContext().preferences.showReadOnlyNotice)
        showReadOnlyNotice();
    return true;
}

bool MDocument::anyReadOnlySet() const
{
    for (ListPosition p = sets.getHeadPosition(); p;) {
        if (dynamic_cast<MReadOnlyGenerator*>(sets.getNext(p)))
            return true;
    }
    return false;
}

// The whole file is built in memory first, so that nothing is written
// unless the worksheet stored completely.
bool MDocument::storeFileBytes(QByteArray& bytes)
{
    MByteSink sink;
    sink.open(QIODevice::ReadWrite);
    bool ok = false;
    try {
        CArchive ar(&sink, CArchive::store);
        ok = serialize(ar);
        ok = ar.close() && ok;
    } catch (const MException& e) {
        appContext().log.log(3, "Storing EXCEPTION: %s", e.what());
        ok = false;
    } catch (const std::bad_alloc&) {
        appContext().log.log(3, "Storing EXCEPTION: %s", "out of memory");
        ok = false;
    }
    bytes = sink.data();
    return ok;
}

bool MDocument::saveToFile(const QString& path, QString* reason)
{
    // A cut-short copy is of no use to anyone and goes first, leaving its
    // room on the disk to this save.
    removeSaveLeftovers(path, [](const QString& leftover) { return isSaveLeftover(leftover, false); });
    QByteArray bytes;
    if (!storeFileBytes(bytes)) {
        if (reason)
            *reason = tr("The worksheet could not be stored.");
        return false;
    }
    if (writeWholeFile(path, bytes, reason)) {
        // A whole copy left by a save killed before its rename may hold work
        // the worksheet file lacks, so it goes only once the file holds this
        // worksheet.
        removeSaveLeftovers(path, [](const QString& leftover) { return isSaveLeftover(leftover, true); });
        return true;
    }
    appContext().log.log(2, "Saving error - '%s' not written: %s", path.toUtf8().constData(),
                         reason ? reason->toUtf8().constData() : "");
    return false;
}

bool MDocument::saveToDevice(QIODevice* device)
{
    QByteArray bytes;
    if (!device || !storeFileBytes(bytes))
        return false;
    device->close();
    if (!device->open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    const bool written = writeAllTo(*device, bytes);
    device->close();
    return written;
}

bool MDocument::loadFromDevice(QIODevice* device)
{
    if (!device)
        return false;
    device->close();
    if (!device->open(QIODevice::ReadOnly))
        return false;
    MDocument scratch;
    scratch.reset();
    bool ok = false;
    try {
        CArchive ar(device, CArchive::load);
        ok = scratch.serialize(ar);
        ar.close();
    } catch (const MReadCancelled&) {
        // Given up by the teacher: nothing to report, nothing taken.
        appContext().log.log(1, "%s", "Loading cancelled");
    } catch (const MLoadingFutureVersionException& e) {
        reportReadFailure(e.what(), true, true);
    } catch (const MException& e) {
        reportReadFailure(e.what(), false, true);
    } catch (const std::bad_alloc&) {
        reportReadFailure("out of memory", false, true);
    }
    device->close();
    if (ok)
        takeContentFrom(scratch);
    return ok;
}

bool MDocument::loadFromFile(const QString& path)
{
    // A FIFO or a device would block in open() or read() for ever: only an
    // ordinary file is taken for a worksheet.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        appContext().log.log(2, "Loading error - '%s' is not an ordinary file", path.toUtf8().constData());
        warn("Unable to Open Assignment",
             documentText("The file could not be opened: it is not an ordinary file."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn("Unable to Open Assignment",
             documentText("The file %1 could not be opened.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    file.close();
    return loadFromDevice(&file);
}

QByteArray MDocument::canonicalBytes()
{
    canonical = true;
    QByteArray bytes;
    storeFileBytes(bytes);
    canonical = false;
    return bytes;
}

QByteArray MDocument::snapshot()
{
    return packSnapshot(storeContent(), snapshotLevel());
}

QByteArray MDocument::packSnapshot(const QByteArray& content, int level)
{
    // An undo snapshot is kept for the rest of the session: it holds only its
    // compressed bytes, and compressing it takes no room for the whole content.
    return compactCompress(content, level);
}

bool MDocument::restoreSnapshot(const QByteArray& bytes, bool showMessages)
{
    bool inflated = false;
    const QByteArray content = boundedUncompress(bytes, &inflated);
    if (!inflated) {
        appContext().log.log(3, "Loading EXCEPTION: %s", "snapshot does not inflate");
        return false;
    }
    return restoreContent(content, showMessages);
}

// Loads into a scratch worksheet that carries this one's settings and takes
// its content only when the whole snapshot read; a snapshot that cannot be
// read leaves the worksheet as it was.
bool MDocument::restoreContent(const QByteArray& content, bool showMessages, MDocument* replaced)
{
    MDocument scratch;
    scratch.pageSizeCode = pageSizeCode;
    scratch.orientation = orientation;
    scratch.paperSize = paperSize;
    scratch.margins = margins;
    scratch.tightLayout = tightLayout;
    scratch.answersRevealed = answersRevealed;
    scratch.startNum = startNum;
    scratch.heading = heading;
    scratch.numColumns = numColumns;
    scratch.modified = modified;
    scratch.pageCount = pageCount;
    if (!scratch.loadContent(content, showMessages))
        return false;
    if (replaced) {
        replaced->deleteAllSets();
        swapContentWith(scratch);
        replaced->swapContentWith(scratch);
        return true;
    }
    takeContentFrom(scratch);
    return true;
}

bool MDocument::loadLegacy(CArchive& ar)
{
    QIODevice* device = ar.device();
    if (!device)
        return false;
    const qint64 start = device->pos();
    MMFCDocument legacy;
    bool ok = false;
    try {
        ok = legacy.load(ar, true, false);
    } catch (const MArchiveException&) {
        ok = false;
    }
    if (!ok) {
        device->seek(start);
        // The current reader would take it for a current file of another
        // layout and blame a newer version.
        if (legacy.version2Form)
            MArchiveInvalidSchema().raise();
        return false;
    }
    const MPreferences& preferences = appContext().preferences;
    orientation = legacy.orientation == 2 ? 1 : 0;
    tightLayout = preferences.tightLayout;
    answersRevealed = legacy.answersRevealed;
    startNum = legacy.startNum;
    modified = false;
    numColumns = 2;
    heading.assignFromLegacy(legacy);
    deleteAllSets();
    sets.addTail(legacy.sets);
    legacy.sets.removeAll();
    const CSize paper = legacy.physicalPageSize;
    int code = 2;
    if (qAbs(paper.cx - 11905.92) < 72 && qAbs(paper.cy - 16837.92) < 72)
        code = 0;
    if (paper.cx == 12240 && paper.cy == 15840)
        code = 2;
    else if (paper.cx == 12240 && paper.cy == 20160)
        code = 3;
    if (code != pageSizeCode) {
        pageSizeCode = code;
        updatePaperSize();
    }
    if (acceptedSetting("DesiredMargins", legacy.desiredMargins.left,
                        marginsFit(legacy.desiredMargins, pageSizeTwips())))
        margins = legacy.desiredMargins;
    return true;
}
