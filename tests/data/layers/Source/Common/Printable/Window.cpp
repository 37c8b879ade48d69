// A folder before the widget folders: no widget header.

#include <QMessageBox>

int windowHelper()
{
    return 1;
}
