// Replays the worksheet files kept in tests/data/fuzz/loader/ (damaged sheets
// of every kind, and files that once crashed, hung or leaked in the loader),
// and the bomb shapes built here, through the loader target's entry point:
// each must be refused with a message or load, and leave a document that saves.
// The files hold topic sets, so the replay runs with the topics registered.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QFile>

#include "FuzzReplaySupport.h"
#include "Common/Document/MDocumentBombs.h"
#include "Common/Document/MDocumentTestSupport.h"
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
        QBuffer output;
        EXPECT_TRUE(loaded.saveToDevice(&output)) << path;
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
        QBuffer output;
        EXPECT_TRUE(restored.saveToDevice(&output)) << path.toStdString();
    }
}
