// Replays the worksheet files kept in tests/data/fuzz/loader/ (damaged sheets
// of every kind, and files that once crashed, hung, leaked or loaded with less
// in the loader), and the bomb shapes built here, through the loader target's
// entry point: each must be refused with a message or load whole, so that what
// the program then writes loads and stores back to the same bytes. The files
// hold topic sets, so the replay runs with the topics registered.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QFile>

#include "FuzzReplaySupport.h"
#include "Common/Document/MDocumentBombs.h"
#include "Common/Document/MDocumentTestSupport.h"
#include "Common/Document/MStoreBack.h"
#include "Common/Document/MGenerator.h"
#include "Topics/MTopicRegistration.h"

using MDocumentFuzzReplay = DocumentTest;

TEST_F(MDocumentFuzzReplay, EveryKeptFileIsRefusedWithAMessageOrLoads)
{
    registerTopicClasses();
    const QStringList inputs = keptFuzzInputs("loader");
    ASSERT_FALSE(inputs.isEmpty());
    std::vector<std::pair<std::string, QByteArray>> files;
    for (const QString& path : inputs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.emplace_back(path.toStdString(), file.readAll());
    }
    MDocument sheet;
    sheet.reset();
    sheet.sets.addTail(makeSet(3));
    for (const BombShape& shape : bombShapes(sheet.storeContent()))
        files.emplace_back(shape.name, shape.file);
    for (auto& [name, bytes] : files) {
        const std::string& path = name;
        QBuffer input(&bytes);
        messages.clear();
        MDocument loaded;
        loaded.reset();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = loaded.loadFromDevice(&input);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Generous: the files are small, and a hang is what is ruled out.
        EXPECT_LT(seconds, 5.0) << path;
        if (!ok) {
            EXPECT_FALSE(messages.empty()) << path;
            EXPECT_EQ(loaded.setCount(), 0) << path;
            continue;
        }
        EXPECT_TRUE(storesBackWhole(loaded, bytes)) << path;
    }
}

// Sheets whose content holds values that cannot all be read, or bytes after
// them, under a true checksum: each once opened as a worksheet with fewer
// sets (or none) and no word. Each is damage, and the open worksheet stays.
TEST_F(MDocumentFuzzReplay, KeptContentDamageIsRefusedAsCorrupted)
{
    registerTopicClasses();
    const char* const damaged[] = {
        "renamed-generic-list", "zeroed-datum-versions", "content-random-tail",
        "content-appended-ee",  "value-count-one-short", "set-list-bytes-left",
    };
    for (const char* name : damaged) {
        QFile file(QString(PLETHIC_TEST_DATA) + "/fuzz/loader/" + name + ".ov-zt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QByteArray bytes = file.readAll();
        QBuffer input(&bytes);
        messages.clear();
        MDocument keeper;
        keeper.reset();
        keeper.sets.addTail(makeSet(2));
        EXPECT_FALSE(keeper.loadFromDevice(&input)) << name;
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].title, QStringLiteral("Corrupted File")) << name;
        EXPECT_EQ(keeper.questionCount(), 2) << name;
    }
}

// Contents kept in tests/data/fuzz/content/ go through the content target's
// entry point, the restore of a content into a worksheet.
TEST_F(MDocumentFuzzReplay, EveryKeptContentIsRefusedOrRestores)
{
    registerTopicClasses();
    const QStringList inputs = keptFuzzInputs("content");
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& path : inputs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        MDocument restored;
        restored.reset();
        restored.sets.addTail(makeSet(2));
        if (!restored.restoreContent(file.readAll(), true)) {
            EXPECT_EQ(restored.questionCount(), 2) << path.toStdString();
            continue;
        }
        EXPECT_TRUE(storesBackWhole(restored)) << path.toStdString();
    }
}
