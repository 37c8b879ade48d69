#include "Common/Document/MGeneratorSettings.h"

#include <QApplication>

#include "Common/Context/MAppContext.h"

int preferenceNumChoices()
{
    // Before the preferences are read (test programs, benchmarks) the field
    // holds no value; the preference's own default stands in then.
    const int n = appContext().preferences.numChoices;
    return n >= 2 && n <= 5 ? n : 4;
}

CString preferenceLetters()
{
    return appContext().preferences.letters;
}

int preferenceNoneOfThese()
{
    return appContext().preferences.noneOfThese;
}

MNotation preferenceNotation()
{
    return appContext().preferences.notation();
}

QWidget* generationDialogParent()
{
    if (appContext().dialogParent)
        return appContext().dialogParent;
    return QApplication::activeWindow();
}
