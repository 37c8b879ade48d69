#pragma once

// What the benchmarks of whole worksheets share: the process's memory
// figures, and filling a set with questions as generating does, without the
// progress dialog.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <malloc.h>

#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"

// A figure of /proc/self/status in MB ("VmHWM", the peak resident set so far,
// or "VmRSS"); -1 where the file does not give it.
inline double statusMb(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    double mb = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            mb = std::atof(line + length + 1) / 1024.0;
            break;
        }
    }
    std::fclose(status);
    return mb;
}

// The bytes the allocator hands out at the moment (all arenas), in MB: the
// live heap, apart from what the allocator keeps of freed blocks.
inline double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / 1048576.0;
}

// Makes questions until the set holds size of them or tries attempts are spent.
inline void fillSetTo(MGenerator& set, int size, int tries)
{
    for (int guard = 0; set.questionCount() < size && guard < tries; ++guard) {
        MQuestion* question = set.makeQuestion();
        if (question && !set.addQuestionIfUnique(question))
            delete question;
    }
}
