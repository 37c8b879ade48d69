#include "Common/Document/MGeneratorSettings.h"

#include <QApplication>

#include "App/Shell/MGlobalObject.h"
#include "App/Shell/MainWindow.h"

int preferenceNumChoices()
{
    return theApp().preferences.numChoices;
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
