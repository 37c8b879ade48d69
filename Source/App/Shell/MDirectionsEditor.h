#pragma once

// "Change Directions": the teacher rewrites the directions of one question set
// as plain text, with a preview drawn as the page draws directions (the
// bracket markup of math lists, bold, wrapped at the page's directions width).

#include <memory>

#include <QDialog>

#include "Common/ObjectModel/CString.h"

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

class MChangeDirectionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MChangeDirectionsDlg(QWidget* parent = nullptr);
    ~MChangeDirectionsDlg() override;

    // The text given by setDirections, replaced by the edited text on OK.
    CString directions;

    QPlainTextEdit* editor() const { return m_edit; }
    QLabel* preview() const { return m_preview; }
    // The width in drawing units at which the preview wraps.
    int wrapWidth() const;
    // How often the preview was drawn; lets tests see that nothing redraws it.
    int previewUpdates() const { return m_previewUpdates; }

public slots:
    void setDirections(CString text);

private slots:
    void on_plainTextEdit_textChanged();
    void on_MChangeDirectionsDlg_accepted();

private:
    void setupUi();
    void updatePreview(const CString& text);

    QPlainTextEdit* m_edit = nullptr;
    QLabel* m_preview = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    qint32 m_previewUpdates = 0;
};

// Directions wrap at seven eighths of the page's printable width.
int directionsWrapWidth(int printableWidth);
