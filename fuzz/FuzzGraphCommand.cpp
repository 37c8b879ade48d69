// One line of the graph command language run on a fresh plane, -10..10 both
// ways.

#include "FuzzSetUp.h"

#include "Common/Graphs/MGeometryGraph.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzSetUpApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzText(data, size);
    MGeometryGraph plane(-10, 10, -10, 10, 2000.0, 2000.0, CString("Plane"));
    CString error;
    plane.runCommand(CString(text.c_str()), 0x000000FF, 1.0, CString("Shape 1"), error);
    return 0;
}
