// Entry point of every test executable: an offscreen Qt application whose
// settings, data and log live in a temporary folder, never in the user's own.

#include <cstdlib>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Common/ObjectModel/MRandom.h"
#include "Common/Registry/MClassRegistration.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's settings where no ASAN_OPTIONS is given, as when the
// build runs each test program to list its tests. Leaks are not looked for:
// Qt keeps some of its objects until the process ends. An allocation too big
// to make fails as it does without the sanitizer: the tests of damaged files
// count on that.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:halt_on_error=1:allocator_may_return_null=1";
}
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Test mode puts settings under $HOME/.qttest: a home of its own keeps test
    // programs that ctest runs side by side from sharing one settings file.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    // The maker's hosts are never contacted by a test: unless a test points the
    // addresses at a local stand-in, they lead to a closed port on this machine.
    for (const char* name :
         {"PLETHIC_WEB_HOST", "PLETHIC_CONTENT_HOST", "PLETHIC_FEEDBACK_URL", "PLETHIC_NOTIFICATIONS_URL"})
        qputenv(name, "https://127.0.0.1:9");

    // The program seeds its shuffles from the clock; a test run repeats them.
    seedShuffles(20261227u);
    // The shared classes are found by name from the first test on.
    registerCommonClasses();

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
