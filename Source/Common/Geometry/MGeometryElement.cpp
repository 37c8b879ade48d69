#include "Common/Geometry/MGeometryElement.h"

MGeometryElement::~MGeometryElement() = default;
