#include "FuzzSetUp.h"

#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QStandardPaths>

#include "Common/Registry/MClassRegistration.h"

void fuzzSetUpApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray home = QDir::tempPath().toUtf8() + "/plethic-fuzz-home";
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    QStandardPaths::setTestModeEnabled(true);
    // Lives for the whole run; libFuzzer never returns to a place to free it.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    registerCommonClasses();
    // The font caches fill on first use; filling them here keeps them out of
    // the leak check of the first input.
    for (const char* family : {"Times New Roman", "Symbol"})
        QFontMetrics(QFont(family, 12)).horizontalAdvance("x+1");
}

std::string fuzzText(const uint8_t* data, size_t size)
{
    const void* zero = std::memchr(data, 0, size);
    const size_t length = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
    return std::string(reinterpret_cast<const char*>(data), length);
}
