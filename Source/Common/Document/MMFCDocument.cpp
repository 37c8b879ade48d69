#include "Common/Document/MMFCDocument.h"

#include <iterator>
#include <memory>

#include <QBuffer>
#include <QFileDevice>
#include <QSet>
#include <QtEndian>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MNamedEntries.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

PLETHIC_CLASS_RECORD("MMFCDocument", "CObject", MMFCDocument)

namespace {

const qint32 kMagic[4] = {8012006, 3132007, 8152008, 4082010};
constexpr qint32 kCurrentContainerVersion = 3;
// The entries of the version-2 list (see readNamedFields).
const MNamedEntry kVersion2Entries[] = {
    {MSerializableData::typeObject, "GenericList"},    {MSerializableData::typeString, "ProductName"},
    {MSerializableData::typeString, "ProductVersion"}, {MSerializableData::typeInt, "StartNum"},
    {MSerializableData::typeInt, "DocVersion"},        {MSerializableData::typeInt, "IncludeNameLine"},
    {MSerializableData::typeInt, "IncludeDateLine"},   {MSerializableData::typeInt, "IncludePeriodLine"},
    {MSerializableData::typeInt, "IncludeVersion"},    {MSerializableData::typeInt, "IncludeAdditionalField"},
    {MSerializableData::typeInt, "PaperSizeCode"},     {MSerializableData::typeInt, "Orientation"},
    {MSerializableData::typeString, "Subtitle"},       {MSerializableData::typeString, "Title"},
    {MSerializableData::typeString, "NameLabel"},      {MSerializableData::typeString, "DateLabel"},
    {MSerializableData::typeString, "PeriodLabel"},    {MSerializableData::typeString, "AdditionalLabel"},
    {MSerializableData::typeSize, "PageSize"},         {MSerializableData::typeSize, "PhysicalPageSize"},
    {MSerializableData::typeRect, "DesiredMargins"},   {MSerializableData::typeRect, "MinMargins"},
};

// Deletes the elements of a list that is still being read when reading fails.
class ListGuard
{
public:
    explicit ListGuard(CObList& list) : m_list(list) {}
    ~ListGuard()
    {
        if (m_armed) {
            CObList taken;
            takeQuestionSets(m_list, taken);
            for (ListPosition p = taken.getHeadPosition(); p;)
                delete taken.getNext(p);
            taken.removeAll();
        }
    }
    void release() { m_armed = false; }

private:
    CObList& m_list;
    bool m_armed = true;
};

bool startsWithMagic(QIODevice* device)
{
    const QByteArray head = device->peek(16);
    if (head.size() != 16)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (qFromLittleEndian<qint32>(head.constData() + 4 * i) != kMagic[i])
            return false;
    }
    return true;
}

} // namespace

namespace {

// A question may stand only once in all the sets: a repeated reference would be
// freed twice. Repeats are taken out of the lists (so the sets can be freed)
// and make the file damaged.
bool dropRepeatedQuestions(const QSet<const CObject*>& sets)
{
    QSet<const CObject*> questions;
    bool sound = true;
    for (const CObject* element : sets) {
        CObList& list = const_cast<MGenerator*>(static_cast<const MGenerator*>(element))->questionList;
        for (ListPosition p = list.getHeadPosition(); p;) {
            ListPosition here = p;
            const CObject* question = list.getNext(p);
            if (questions.contains(question)) {
                list.removeAt(here);
                sound = false;
            } else {
                questions.insert(question);
            }
        }
    }
    return sound;
}

} // namespace

bool takeQuestionSets(CObList& list, CObList& out)
{
    QSet<const CObject*> seen;
    bool sound = true;
    for (ListPosition p = list.getHeadPosition(); p;) {
        const CObject* element = list.getNext(p);
        if (!dynamic_cast<const MGenerator*>(element) || element == &list || seen.contains(element))
            sound = false;
        else
            seen.insert(element);
    }
    if (!dropRepeatedQuestions(seen))
        sound = false;
    if (sound) {
        out.addTail(list);
    } else {
        // Only the distinct sets are freed: an element of another class may be
        // a reference to a part of one of them, and freeing it would free that
        // part twice.
        for (const CObject* element : seen)
            delete element;
    }
    list.removeAll();
    return sound;
}

void takeSetListValue(MSerializeHelper& values, CObList& out)
{
    std::unique_ptr<CObject> generic(values.findObject("GenericList", true));
    auto* list = dynamic_cast<CObList*>(generic.get());
    if (!list) {
        // What stands where the set list belongs may hold anything; it is
        // not freed as if it were ours to walk.
        generic.release();
        MArchiveUnexpectedTagType().raise();
    }
    if (!takeQuestionSets(*list, out))
        MArchiveUnexpectedTagType().raise();
}

MMFCDocument::MMFCDocument() : physicalPageSize(12240, 15840), minMargins(360, 360, 360, 360)
{
    const MPreferences& preferences = appContext().preferences;
    const QMargins& m = preferences.margins;
    desiredMargins = CRect(m.left(), m.top(), m.right(), m.bottom());
    pageSize = CSize(physicalPageSize.cx - m.left() - m.right(), physicalPageSize.cy - m.top() - m.bottom());
    Subtitle = preferences.subtitle;
    Title = preferences.title;
    NameLabel = preferences.nameLineLabel;
    DateLabel = preferences.dateLineLabel;
    PeriodLabel = preferences.periodLineLabel;
    AdditionalLabel = preferences.additionalLineLabel;
    IncludeNameLine = preferences.nameLine;
    IncludeDateLine = preferences.dateLine;
    IncludePeriodLine = preferences.periodLine;
    IncludeAdditionalField = preferences.additionalLine;
    IncludeVersion = preferences.includeVersion;
}

MMFCDocument::~MMFCDocument()
{
    deleteSets();
}

void MMFCDocument::deleteSets()
{
    for (ListPosition p = sets.getHeadPosition(); p;)
        delete sets.getNext(p);
    sets.removeAll();
}

bool MMFCDocument::load(CArchive& ar, bool, bool suppressNotice)
{
    QIODevice* device = ar.device();
    if (!device)
        return false;
    const bool memory = qobject_cast<QBuffer*>(device) != nullptr;
    const char* source = memory ? "memory" : "file";
    const int level = memory ? 0 : 1;
    MLogFile& log = appContext().log;
    auto* file = qobject_cast<QFileDevice*>(device);
    const CString fileName = file ? CString(file->fileName()) : CString();
    log.log(level, "Loading from %s - Begin", source);
    log.log(level, "Loading from %s - Info {%llu, %llu, '%s'}", source,
            static_cast<unsigned long long>(device->pos()), static_cast<unsigned long long>(device->size()),
            fileName.constData());
    bool version2 = false;
    if (ar.bytesLeft() > 16) {
        log.log(0, "Loading from %s - Reading flags", source);
        version2 = startsWithMagic(device);
    }
    if (!version2) {
        log.log(level, "Loading from %s - Using v1 logic", source);
        try {
            loadVersion1(ar);
            // This form names no writer: its sets are read as this program's.
            settleUnknownEntries(ar, nullptr);
        } catch (const MArchiveException& e) {
            log.log(3, "Loading from %s v1 - EXCEPTION: %s", source, e.what());
            return false;
        }
        return true;
    }
    log.log(level, "Loading from %s - Using v2 logic", source);
    try {
        return loadVersion2(ar, source, level, !fileName.isEmpty() && !suppressNotice);
    } catch (const MArchiveException& e) {
        log.log(3, "Loading from %s - EXCEPTION: %s", source, e.what());
        return false;
    }
}

// Version 1: the set list (count, then object references), int32 version 1,
// int32 start number, CSize page size, CSize physical page size, int16 paper
// size code, int16 orientation, CString subtitle, CString title, int32
// docVersion and four int32 flags (name, date, period, version lines), CRect
// desired margins, CRect minimum margins; nothing after them.
void MMFCDocument::loadVersion1(CArchive& ar)
{
    CObList loaded;
    {
        ListGuard guard(loaded);
        loaded.serialize(ar);
        guard.release();
    }
    if (!takeQuestionSets(loaded, sets))
        MArchiveUnexpectedTagType().raise();
    // The fixed fields after the list: version, start number, two sizes and two
    // int16 codes; the strings check their own lengths.
    ar.checkAvailable(4 + 4 + 8 + 8 + 2 + 2);
    qint32 version = 0;
    ar >> version;
    if (version > 1)
        throwFutureVersion();
    // A zero or negative version is no older form at all but damage.
    if (version < 1)
        MArchiveInvalidSchema().raise();
    ar >> startNum >> pageSize >> physicalPageSize >> paperSizeCode >> orientation;
    ar >> Subtitle >> Title;
    // Five int32 flags and two rectangles of four int32.
    ar.checkAvailable(5 * 4 + 2 * 16);
    ar >> docVersion >> IncludeNameLine >> IncludeDateLine >> IncludePeriodLine >> IncludeVersion;
    ar >> desiredMargins >> minMargins;
    // The fields end the file.
    ar.checkReadWhole();
    if (const auto* first = dynamic_cast<const MGenerator*>(sets.getAt(sets.getHeadPosition())))
        answersRevealed = first->answersRevealed;
}

// Version 2: the four magic numbers, int32 serial version 1, then one
// named-value list (see readNamedFields) that ends the file and always holds
// "GenericList".
bool MMFCDocument::loadVersion2(CArchive& ar, const char* source, int level, bool showNotice)
{
    MLogFile& log = appContext().log;
    qint32 magic[4] = {0, 0, 0, 0};
    qint32 serialVersion = 0;
    ar >> magic[0] >> magic[1] >> magic[2] >> magic[3] >> serialVersion;
    log.log(0, "Loading from %s - Serial version is %i", source, serialVersion);
    // The current container starts with the same magic numbers and version
    // 3: it is no failure but the next reader's turn, and is not warned about.
    if (serialVersion == kCurrentContainerVersion) {
        log.log(0, "Loading from %s - Version %i is the current form, not an older one", source,
                serialVersion);
        return false;
    }
    if (serialVersion != 1) {
        log.log(2, "Loading from %s - Version %i is unknown. Failing.", source, serialVersion);
        return false;
    }
    version2Form = true;
    MSerializeHelper values;
    if (!values.load(ar))
        MArchiveInvalidSchema().raise();
    // The list ends the file.
    ar.checkReadWhole();
    noteUnknownEntries(ar, values, "the version-2 values", kVersion2Entries, std::size(kVersion2Entries));
    const bool newerData = settleUnknownEntries(ar, &values);
    log.log(level, "Loading from %s - Phase 2", source);
    takeSetListValue(values, sets);
    log.log(level, "Loading from %s - Phase 3", source);
    readNamedFields(values);
    if (const auto* first = dynamic_cast<const MGenerator*>(sets.getAt(sets.getHeadPosition())))
        answersRevealed = first->answersRevealed;
    log.log(level, "Loading from %s - Phase 4", source);
    log.prefix += "   ";
    convertReadOnlySets(sets, newerData);
    log.removeFromPrefix("   ");
    log.log(level, "Loading from %s - Finished", source);
    bool readOnlyLeft = false;
    for (ListPosition p = sets.getHeadPosition(); p && !readOnlyLeft;)
        readOnlyLeft = dynamic_cast<MReadOnlyGenerator*>(sets.getNext(p)) != nullptr;
    if (readOnlyLeft && showNotice && appContext().preferences.showReadOnlyNotice)
        MDocument::showReadOnlyNotice();
    return true;
}

// The names of the version-2 list: "GenericList" OBJECT (the sets), "StartNum",
// "DocVersion", the five "Include..." flags, "PaperSizeCode" and
// "Orientation" INT; "Subtitle", "Title", "NameLabel", "DateLabel",
// "PeriodLabel", "AdditionalLabel", "ProductName", "ProductVersion" STRING;
// "PageSize", "PhysicalPageSize" SIZE; "DesiredMargins", "MinMargins" RECT.
// Any other entry is damage unless the list names a newer version or another
// program as the writer (MNamedEntries.h).
void MMFCDocument::readNamedFields(MSerializeHelper& values)
{
    CString unused;
    values.findString("ProductName", unused);
    values.findString("ProductVersion", unused);
    values.findInt("StartNum", startNum);
    values.findInt("DocVersion", docVersion);
    values.findInt("IncludeNameLine", IncludeNameLine);
    values.findInt("IncludeDateLine", IncludeDateLine);
    values.findInt("IncludePeriodLine", IncludePeriodLine);
    values.findInt("IncludeVersion", IncludeVersion);
    values.findInt("IncludeAdditionalField", IncludeAdditionalField);
    qint32 value = paperSizeCode;
    if (values.findInt("PaperSizeCode", value))
        paperSizeCode = static_cast<qint16>(value);
    value = orientation;
    if (values.findInt("Orientation", value))
        orientation = static_cast<qint16>(value);
    values.findString("Subtitle", Subtitle);
    values.findString("Title", Title);
    values.findString("NameLabel", NameLabel);
    values.findString("DateLabel", DateLabel);
    values.findString("PeriodLabel", PeriodLabel);
    values.findString("AdditionalLabel", AdditionalLabel);
    values.findSize("PageSize", pageSize);
    values.findSize("PhysicalPageSize", physicalPageSize);
    values.findRect("DesiredMargins", desiredMargins);
    values.findRect("MinMargins", minMargins);
}
