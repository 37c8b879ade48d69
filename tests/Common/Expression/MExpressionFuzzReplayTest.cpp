// Replays the math texts that once crashed, hung or leaked in the parser and
// what follows it (tests/data/fuzz/expression/, one input a file), through the
// same steps: parse, simplify, write source, LaTeX and AsciiMath.

#include <string>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "CpuTimer.h"
#include "FuzzReplaySupport.h"

TEST(MExpressionFuzzReplay, EveryKeptInputRunsThroughAndFinishes)
{
    const QStringList inputs = keptFuzzInputs("expression");
    if (inputs.isEmpty())
        GTEST_SKIP() << "no kept inputs";
    for (const QString& path : inputs) {
        const std::string text = keptFuzzText(path);
        const CpuTimer timer;
        MExpression e(text.c_str());
        e.writeSource(false, 0);
        apply(e, MExpression::opSimplify);
        const CString source = e.writeSource(false, 0);
        e.mathText(0);
        e.mathText(1);
        // Generous: the inputs are small, and a hang is what is being ruled out.
        EXPECT_LT(timer.elapsedMs(), 5000.0 * kCpuTimeBuildFactor) << path.toStdString();
        // What the writer gives is text the parser reads again.
        MExpression again(source.constData());
        again.writeSource(false, 0);
        // A text that ran over the simplifier's caps leaves nothing behind:
        // the next simplification on this thread works in full.
        MExpression next("2x+3x+ln(x)+2ln(x)");
        apply(next, MExpression::opSimplify);
        EXPECT_STREQ(next.writeSource(false, 0).constData(), "5x + (3 * log(e, x))") << path.toStdString();
    }
}
