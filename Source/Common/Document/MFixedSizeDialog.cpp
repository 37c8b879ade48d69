#include "Common/Document/MFixedSizeDialog.h"

#include <QLayout>

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
}

MFixedSizeDialog::~MFixedSizeDialog() = default;

void MFixedSizeDialog::setMacFixedSize()
{
    if (QLayout* box = layout())
        box->setSizeConstraint(QLayout::SetFixedSize);
}
