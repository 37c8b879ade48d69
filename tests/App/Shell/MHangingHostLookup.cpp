// A stand-in for the system's host-name look-up that hangs before it answers,
// as it does on a network whose name server never replies. The end-of-process
// test loads it into the program with LD_PRELOAD; it notes each look-up in the
// file named by PLETHIC_LOOKUP_NOTE and hangs PLETHIC_LOOKUP_HANG_MS.

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <netdb.h>
#include <time.h>

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result)
{
    using Lookup = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (const char* note = std::getenv("PLETHIC_LOOKUP_NOTE")) {
        if (FILE* file = std::fopen(note, "a")) {
            std::fprintf(file, "%s\n", node ? node : "");
            std::fclose(file);
        }
    }
    if (const char* hang = std::getenv("PLETHIC_LOOKUP_HANG_MS")) {
        const long ms = std::atol(hang);
        const timespec wait{ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&wait, nullptr);
    }
    return system ? system(node, service, hints, result) : EAI_FAIL;
}
