// Builds the class records in the order of ClassList.inc. Defining every record in
// this one unit fixes the registration order (static objects of one unit are
// built in definition order) and keeps the unit linked: each getRuntimeClass
// refers to its record here.

#include "Common/ObjectModel/CObject.h"

#include "Common/ObjectModel/CObList.h"

namespace {

template <class T> constexpr int registeredSchema()
{
    return 1;
}

template <> constexpr int registeredSchema<CObject>()
{
    return -1;
}

template <> constexpr int registeredSchema<CObList>()
{
    return 0;
}

template <class T> constexpr CreateObjectFunction creationFunction()
{
    return &T::createObject;
}

template <> constexpr CreateObjectFunction creationFunction<CObject>()
{
    return nullptr;
}

} // namespace

#define PLETHIC_CLASS(name, base, Type)                                                                      \
    CRuntimeClass Type::classRecord(name, base, creationFunction<Type>(), registeredSchema<Type>());
#include "Common/ObjectModel/ClassList.inc"
#undef PLETHIC_CLASS
