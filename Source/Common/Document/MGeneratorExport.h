#pragma once

// Helpers of the set summary for the online platform.

#include "Common/ObjectModel/CString.h"

class MPrintable;

// The parsed directions as web text in either notation. When they cannot be
// written so, out is left empty and the failure is logged with the source text.
bool directionsAsWebText(const MPrintable& parsed, const CString& source, CString& out);
