#pragma once

// The base of the program's small dialogs: no context-help button in the title
// bar, and a frame that offers no resizing where the platform supports that.

#include <QDialog>

class MFixedSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MFixedSizeDialog(QWidget* parent = nullptr);
    ~MFixedSizeDialog() override;

public slots:
    // Fixes the dialog at its layout's size; without a layout nothing happens.
    void setMacFixedSize();
};
