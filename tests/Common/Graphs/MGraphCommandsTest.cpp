#include <gtest/gtest.h>

#include "Common/Graphs/MGeometryGraph.h"
