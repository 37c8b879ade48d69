#pragma once

// Base of every element of a figure: anything that can be drawn as part of a
// geometric figure and can report the box it covers.

#include "Common/ObjectModel/CObject.h"

class MGeometryElement : public CObject
{
public:
    ~MGeometryElement() override;

    // The element's bounding box in drawing units, offset by the origin. False
    // when the element has no box (the outputs are then not meaningful). The
    // flag is handed on unchanged to the elements that use it.
    virtual bool getBounds(int originX, int originY, int* left, int* right, int* bottom, int* top,
                           bool flag) const = 0;
};
