#include "Common/Document/MVersion.h"

CString MVersion::print(int parts) const
{
    CString text;
    switch (parts) {
    case 1:
        text.format("%i", major);
        break;
    case 2:
        text.format("%i.%02i", major, minor);
        break;
    case 3:
        text.format("%i.%02i.%02i", major, minor, build);
        break;
    case 4:
        text.format("%i.%02i.%02i.%02i", major, minor, build, revision);
        break;
    default:
        text.format("Error MVersion::print(%i) (%i, %i, %i, %i)", parts, major, minor, build, revision);
        break;
    }
    return text;
}

int MVersion::toNumber() const
{
    return major * 10000 + minor * 100 + build;
}
