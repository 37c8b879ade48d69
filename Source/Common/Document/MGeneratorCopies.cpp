// The operations of MGenerator that write the set through its own serialize
// with its questions and presentation set aside: worker copies, the settings
// bytes and the options key.

#include <QBuffer>
#include <QMutex>
#include <QMutexLocker>

#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"

namespace {

// Moves a set's questions aside for the life of the guard, also when writing throws.
class QuestionsAside
{
public:
    explicit QuestionsAside(MGenerator& set) : m_set(set) { set.takeQuestions(m_kept); }
    ~QuestionsAside()
    {
        m_set.questionList.addTail(m_kept);
        m_kept.removeAll();
    }
    QuestionsAside(const QuestionsAside&) = delete;
    QuestionsAside& operator=(const QuestionsAside&) = delete;

private:
    MGenerator& m_set;
    CObList m_kept;
};

QByteArray storedBytes(MGenerator& set, bool basePartOnly)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    if (basePartOnly)
        set.MGenerator::serialize(ar);
    else
        set.serialize(ar);
    ar.close();
    return buffer.data();
}

QMutex& settingsBytesMutex()
{
    static QMutex mutex;
    return mutex;
}

thread_local bool copyingWithoutDialog = false;

} // namespace

MGenerator::WithoutDialogs::WithoutDialogs() : m_kept(copyingWithoutDialog)
{
    copyingWithoutDialog = true;
}

MGenerator::WithoutDialogs::~WithoutDialogs()
{
    copyingWithoutDialog = m_kept;
}

bool MGenerator::makingCopyWithoutDialog()
{
    return copyingWithoutDialog;
}

QByteArray MGenerator::workerImage()
{
    QuestionsAside aside(*this);
    return storedBytes(*this, false);
}

std::unique_ptr<MGenerator> MGenerator::copyFromWorkerImage(const QByteArray& image) const
{
    const WithoutDialogs guard;
    std::unique_ptr<CObject> object(getRuntimeClass()->createObject());
    auto* copy = dynamic_cast<MGenerator*>(object.get());
    if (!copy)
        return nullptr;
    QByteArray bytes = image;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        CArchive ar(&buffer, CArchive::load);
        copy->serialize(ar);
        ar.close();
    } catch (const MException&) {
        // A topic that cannot read its own image gives no copy; its batch
        // then ends with nothing made instead of failing later.
        return nullptr;
    }
    object.release();
    return std::unique_ptr<MGenerator>(copy);
}

std::vector<std::unique_ptr<MGenerator>> MGenerator::makeWorkerCopies(int count)
{
    std::vector<std::unique_ptr<MGenerator>> copies;
    const QByteArray image = workerImage();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MGenerator> copy = copyFromWorkerImage(image);
        if (!copy)
            break;
        copies.push_back(std::move(copy));
    }
    return copies;
}

QByteArray MGenerator::settingsBytes()
{
    QMutexLocker lock(&settingsBytesMutex());
    static int basePartLength = -1;
    QuestionsAside aside(*this);
    const CString keptDescription = description;
    const CString keptDirections = directions;
    const CString keptCustom = p_strCustomDirections;
    const qint32 keptSpacing = m_nSpaceTrailing;
    const qint32 keptUseCustom = p_bUseCustomDirections;
    const qint32 keptStart = startNum;
    description = CString();
    directions = CString();
    p_strCustomDirections = CString();
    m_nSpaceTrailing = 480;
    p_bUseCustomDirections = 0;
    startNum = 0;
    QByteArray bytes;
    try {
        if (basePartLength < 0)
            basePartLength = storedBytes(*this, true).size();
        bytes = storedBytes(*this, false);
    } catch (...) {
        bytes.clear();
    }
    description = keptDescription;
    directions = keptDirections;
    p_strCustomDirections = keptCustom;
    m_nSpaceTrailing = keptSpacing;
    p_bUseCustomDirections = keptUseCustom;
    startNum = keptStart;
    return bytes.mid(basePartLength < 0 ? 0 : basePartLength);
}

QByteArray MGenerator::optionsKey()
{
    QuestionsAside aside(*this);
    const qint32 keptStart = startNum;
    startNum = 0;
    QByteArray bytes;
    try {
        bytes = storedBytes(*this, false);
    } catch (...) {
        bytes.clear();
    }
    startNum = keptStart;
    return bytes;
}
