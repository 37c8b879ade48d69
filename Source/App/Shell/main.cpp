// The program's entry: the Qt application, its translation, the start-up of the
// application object and the seeding of the random generator.

#include <QApplication>
#include <QTranslator>

#include "App/Shell/MGlobalObject.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    // A translation that does not load or install is dropped without a message.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("common_en"), QStringLiteral(":/Lang/")) ||
        !QCoreApplication::installTranslator(translator))
        delete translator;

    theApp().startUp();
    seedRandomFromClock();
    // The main window and the event loop follow here.
    return 0;
}
