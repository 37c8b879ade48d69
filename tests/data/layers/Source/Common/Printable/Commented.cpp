// Fixture of the layer check: comments before and inside the directives, and
// a directive carried over two lines.
/* a comment */ #include "Common/Graphs/MGraph.h"
/* a comment of
   two lines */
#include /* a comment */ "Common/Document/MDocument.h"
#include "Common/Expression/MExpression.h"
