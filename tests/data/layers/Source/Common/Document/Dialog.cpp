// A folder that shows windows may include the widget headers.

#include <QMessageBox>

int dialogHelper()
{
    return 2;
}
