#pragma once

// A one-line description of the operating system for the log and the
// feedback report: its product name and, in parentheses, its kernel version.

#include <QString>

QString operatingSystemDescription();

// Hands the memory the allocator keeps after large frees (a question set's
// temporary trees, the PDF engine's page buffers, the pool threads' arenas)
// back to the system, so that the next large step starts from what is in use.
void releaseFreedMemory();

// The same from the event loop a moment later, once for the commands of that
// moment: after a command whose result the teacher waits to see painted, the
// page comes first.
void releaseFreedMemorySoon();
