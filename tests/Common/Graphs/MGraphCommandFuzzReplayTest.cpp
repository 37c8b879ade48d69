// Replays the graph commands that once crashed, hung or leaked
// (tests/data/fuzz/graph_command/, one command a file) through the same
// entry point: one line run on a fresh plane, -10..10 both ways.

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "Common/Graphs/MGeometryGraph.h"
#include "FuzzReplaySupport.h"

TEST(MGraphCommandFuzzReplay, EveryKeptCommandRunsAndFinishes)
{
    const QStringList inputs = keptFuzzInputs("graph_command");
    if (inputs.isEmpty())
        GTEST_SKIP() << "no kept inputs";
    for (const QString& path : inputs) {
        const std::string text = keptFuzzText(path);
        const auto start = std::chrono::steady_clock::now();
        MGeometryGraph plane(-10, 10, -10, 10, 2000.0, 2000.0, CString("Plane"));
        CString error;
        plane.runCommand(CString(text.c_str()), 0x000000FF, 1.0, CString("Shape 1"), error);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Generous: the commands are short, and a hang is what is ruled out.
        EXPECT_LT(seconds, 5.0) << path.toStdString();
    }
}
