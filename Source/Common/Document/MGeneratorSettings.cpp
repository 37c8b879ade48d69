#include "Common/Document/MGeneratorSettings.h"

#include <QApplication>

#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MainWindow.h"

int preferenceNumChoices()
{
    // Before the preferences are read (test programs, benchmarks) the field
    // holds no value; the preference's own default stands in then.
    const int n = theApp().preferences.numChoices;
    return n >= 2 && n <= 5 ? n : 4;
}

CString preferenceLetters()
{
    return theApp().preferences.letters;
}

int preferenceNoneOfThese()
{
    return theApp().preferences.noneOfThese;
}

QWidget* generationDialogParent()
{
    if (theApp().mainWindow)
        return theApp().mainWindow;
    return QApplication::activeWindow();
}
