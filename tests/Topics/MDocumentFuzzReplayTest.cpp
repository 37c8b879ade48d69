// Replays the worksheet files that once crashed, hung or leaked in the loader
// (tests/data/fuzz/loader/, one file each) through the same entry point: each
// must be refused with a message or load, and leave a document that saves.
// The files hold topic sets, so the replay runs with the topics registered.

#include <chrono>

#include <QBuffer>
#include <QFile>

#include "FuzzReplaySupport.h"
#include "Common/Document/MDocumentTestSupport.h"
#include "Topics/MTopicRegistration.h"

using MDocumentFuzzReplay = DocumentTest;

TEST_F(MDocumentFuzzReplay, EveryKeptFileIsRefusedWithAMessageOrLoads)
{
    registerTopicClasses();
    const QStringList inputs = keptFuzzInputs("loader");
    if (inputs.isEmpty())
        GTEST_SKIP() << "no kept inputs";
    for (const QString& path : inputs) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QByteArray bytes = file.readAll();
        QBuffer input(&bytes);
        messages.clear();
        MDocument loaded;
        loaded.reset();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = loaded.loadFromDevice(&input);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Generous: the files are small, and a hang is what is ruled out.
        EXPECT_LT(seconds, 5.0) << path.toStdString();
        if (!ok) {
            EXPECT_FALSE(messages.empty()) << path.toStdString();
            EXPECT_EQ(loaded.setCount(), 0) << path.toStdString();
            continue;
        }
        QBuffer output;
        EXPECT_TRUE(loaded.saveToDevice(&output)) << path.toStdString();
    }
}
