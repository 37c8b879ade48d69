#include "Common/Context/MVersion.h"

#include <cstdlib>

bool MVersion::parse(const CString& text)
{
    if (text.isEmpty())
        return false;
    CString source = text;
    if (source.constData()[0] == '.')
        source.insert(0, "0");
    CString tokens[4];
    int position = 0;
    for (int i = 0; i < 4 && position >= 0; ++i)
        tokens[i] = source.tokenize(".", position);
    if (tokens[0].isEmpty())
        return false;
    major = std::atoi(tokens[0].constData());
    minor = std::atoi(tokens[1].constData());
    build = std::atoi(tokens[2].constData());
    revision = std::atoi(tokens[3].constData());
    return true;
}

CString MVersion::printAtLeast(int minParts) const
{
    int significant = 4;
    if (revision == 0)
        significant = build != 0 ? 3 : (minor != 0 ? 2 : 1);
    return print(significant > minParts ? significant : minParts);
}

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

int MVersion::compare(const MVersion& other) const
{
    const qint32 mine[4] = {major, minor, build, revision};
    const qint32 theirs[4] = {other.major, other.minor, other.build, other.revision};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    }
    return 0;
}
