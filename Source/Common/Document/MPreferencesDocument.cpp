// The preferences' parts that build the document's own objects: the heading of
// a new worksheet and the merge choice, asked in the document's dialog.

#include "Common/Context/MPreferences.h"

#include <QCheckBox>
#include <QDialog>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MMergeDialog.h"
#include "Common/Document/MWorksheetHeading.h"

MHeading MPreferences::defaultHeading() const
{
    MHeading heading;
    heading.Subtitle = subtitle;
    heading.Title = title;
    heading.NameLabel = nameLineLabel;
    heading.DateLabel = dateLineLabel;
    heading.PeriodLabel = periodLineLabel;
    heading.AdditionalLabel = additionalLineLabel;
    heading.Version = 1;
    heading.IncludeName = nameLine != 0;
    heading.IncludeDate = dateLine != 0;
    heading.IncludePeriod = periodLine != 0;
    heading.IncludeAdditional = additionalLine != 0;
    heading.IncludeVersion = includeVersion != 0;
    return heading;
}

int MPreferences::chooseMergeMethod()
{
    if (mergeMethod == 0 || mergeMethod == 1)
        return mergeMethod;
    MQueryMergeBehaviorDlg dialog(appContext().dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return 3;
    const int chosen = dialog.appendChosen();
    if (dialog.rememberBox()->isChecked())
        mergeMethod = chosen;
    return chosen;
}
