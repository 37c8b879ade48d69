// The bracket markup of question texts, read into a math list, wrapped to a
// width and written back.

#include "FuzzSetUp.h"

#include "Common/Expression/MMathList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzSetUpApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzText(data, size);
    MMathList list;
    list.setText(CString(text.c_str()), 9000, nullptr);
    list.plainText();
    return 0;
}
