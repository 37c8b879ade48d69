// Damage of every kind, many variants each, on a sheet of the program's own
// topics: every variant is refused with one clear message or loads whole
// (what the program then writes loads and stores back to the same bytes),
// none takes long, and a refused file leaves the open worksheet as it was.
// The figures of each kind are printed.

#include <cstdio>
#include <functional>
#include <random>

#include <QBuffer>
#include <QtEndian>

#include "Common/Document/MDocumentBombs.h"
#include "Common/Document/MDocumentTestSupport.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MStoreBack.h"
#include "Common/ObjectModel/CObject.h"
#include "CpuTimer.h"
#include "Topics/MTopicRegistration.h"

namespace {

struct Figures
{
    int tried = 0;
    int refused = 0;
    int loaded = 0;
    int slow = 0;
    int lost = 0;
};

class DocumentDamageSweep : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        registerTopicClasses();
        const std::vector<const char*>& names = topicClassNames();
        for (size_t i = 0; i < names.size() && doc.setCount() < 3; i += 17) {
            const CRuntimeClass* record = CRuntimeClass::fromName(CString(names[i]));
            auto* set = record ? dynamic_cast<MGenerator*>(record->createObject()) : nullptr;
            if (!set)
                continue;
            for (int guard = 0; set->questionCount() < 3 && guard < 30; ++guard) {
                MQuestion* question = set->makeQuestion();
                if (question && !set->addQuestionIfUnique(question))
                    delete question;
            }
            doc.sets.addTail(set);
        }
        doc.renumber();
        ASSERT_TRUE(doc.storeFileBytes(file));
        content = doc.storeContent();
    }

    // Loads each variant into a worksheet holding one set, counting the outcomes.
    Figures sweep(const char* kind, int count, const std::function<QByteArray(int)>& variant)
    {
        Figures f;
        for (int i = 0; i < count; ++i) {
            QByteArray bytes = variant(i);
            messages.clear();
            MDocument keeper;
            keeper.reset();
            keeper.sets.addTail(makeSet(2));
            keeper.startNum = 41;
            QBuffer input(&bytes);
            const CpuTimer timer;
            const bool ok = keeper.loadFromDevice(&input);
            const double seconds = timer.elapsedMs() / 1000.0;
            ++f.tried;
            f.slow += seconds > 1.0 ? 1 : 0;
            if (ok) {
                ++f.loaded;
                f.lost += storesBackWhole(keeper, bytes) ? 0 : 1;
            } else {
                f.refused += messages.size() == 1 ? 1 : 0;
                f.lost += keeper.questionCount() == 2 && keeper.startNum == 41 ? 0 : 1;
            }
        }
        std::printf("%-34s variants %5d, refused with one message %5d, loaded %5d, over 1 s %d, worksheet "
                    "changed %d, crashed 0\n",
                    kind, f.tried, f.refused, f.loaded, f.slow, f.lost);
        EXPECT_EQ(f.refused + f.loaded, f.tried) << kind;
        EXPECT_EQ(f.slow, 0) << kind;
        EXPECT_EQ(f.lost, 0) << kind;
        return f;
    }

    QByteArray contentIn(const QByteArray& changed) const
    {
        const QByteArray compressed = qCompress(changed);
        return file.left(24) + containerAround(compressed).mid(24);
    }

    QByteArray file;
    QByteArray content;
};

TEST_F(DocumentDamageSweep, EveryKindOfDamageIsRefusedClearlyOrLoads)
{
    // Undamaged, the sheet loads and stores the same bytes again.
    MDocument loaded;
    QByteArray same = file;
    QBuffer input(&same);
    ASSERT_TRUE(loaded.loadFromDevice(&input));
    EXPECT_EQ(loaded.canonicalBytes(), doc.canonicalBytes());
    EXPECT_TRUE(isCanonicalSheet(doc.canonicalBytes()));
    EXPECT_FALSE(isCanonicalSheet(file));

    std::mt19937 random(20261228);
    const int size = file.size();
    sweep("file cut short", 120, [&](int i) { return file.left(int(qint64(i) * size / 120)); });
    sweep("file byte changed", 100, [&](int) {
        QByteArray bytes = file;
        const int at = int(random() % size);
        bytes[at] = char(bytes[at] ^ char(1 + random() % 255));
        return bytes;
    });
    const int contentSize = content.size();
    sweep("content cut short, true checksum", 120,
          [&](int i) { return contentIn(content.left(int(qint64(i) * contentSize / 120))); });
    sweep("content bytes changed, true checksum", 250, [&](int) {
        QByteArray bytes = content;
        for (int n = 1 + int(random() % 3); n > 0; --n) {
            const int at = int(random() % contentSize);
            bytes[at] = char(bytes[at] ^ char(1 << (random() % 8)));
        }
        return contentIn(bytes);
    });
    const int stride = qMax(1, contentSize / 150);
    sweep("content count made huge", contentSize / stride - 4, [&](int i) {
        QByteArray bytes = content;
        qToLittleEndian<qint32>(0x7FFFFFF0, bytes.data() + stride * i);
        return contentIn(bytes);
    });
    const std::vector<BombShape> bombs = bombShapes(content);
    sweep("compression bomb", int(bombs.size()), [&](int i) { return bombs[size_t(i)].file; });
}

} // namespace
