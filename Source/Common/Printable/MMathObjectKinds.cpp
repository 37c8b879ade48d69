// The kinds of math object whose payload classes are created by kind code when
// an archive is read. One case per payload class; the class's header gives its
// MMathPayloadTraits.

#include "Common/Printable/MMathObject.h"

#include "Common/Printable/MFancyText.h"
#include "Common/Printable/MVerticalList.h"

namespace {

template <class T> std::unique_ptr<MMathPayload> emptyPayload()
{
    return std::make_unique<MMathPayloadOf<T>>(MMathPayloadTraits<T>::create());
}

} // namespace

std::unique_ptr<MMathPayload> createMathPayload(int kind)
{
    switch (kind) {
    case MMathObject::kindFancyText:
        return emptyPayload<MFancyText>();
    case MMathObject::kindVerticalList:
        return emptyPayload<MVerticalList>();
    default:
        return nullptr;
    }
}
