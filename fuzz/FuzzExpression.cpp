// The math-text parser and what follows it on every text a teacher types: the
// tree, simplified (operation 600), written back as source, LaTeX and AsciiMath.

#include "FuzzSetUp.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzSetUpApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzText(data, size);
    MExpression e(text.c_str());
    e.writeSource(false, 0);
    e.apply(MExpression::opSimplify);
    e.writeSource(false, 0);
    e.mathText(0);
    e.mathText(1);
    return 0;
}
