#pragma once

// MHeadingOptions: the "Modify Heading" dialog. The teacher edits the
// worksheet heading while a preview above the fields shows the result; the
// caller reads heading after the dialog was accepted and leaves the worksheet
// alone when it was cancelled.

#include <memory>

#include <QDialog>

#include "Common/Document/MWorksheetHeading.h"

class QCheckBox;
class QDialogButtonBox;
class QFrame;
class QLineEdit;
class QSpinBox;

class MHeadingOptions : public QDialog
{
    Q_OBJECT

public:
    explicit MHeadingOptions(const MHeading* initial, QWidget* parent = nullptr);
    ~MHeadingOptions() override;

    MHeading heading;

    // The widgets, by their object names.
    struct Ui
    {
        QFrame* preview = nullptr;
        QLineEdit* title1 = nullptr;
        QLineEdit* title2 = nullptr;
        QCheckBox* showName = nullptr;
        QLineEdit* nameLabel = nullptr;
        QCheckBox* showDate = nullptr;
        QLineEdit* dateLabel = nullptr;
        QCheckBox* showPeriod = nullptr;
        QLineEdit* periodLabel = nullptr;
        QCheckBox* showAdditional = nullptr;
        QLineEdit* additionalLabel = nullptr;
        QSpinBox* version = nullptr;
        QCheckBox* showVersion = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    };
    const Ui& widgets() const { return *ui; }

private slots:
    void on_title1_textChanged(const QString& text);
    void on_title2_textChanged(const QString& text);
    void on_nameLabel_textChanged(const QString& text);
    void on_dateLabel_textChanged(const QString& text);
    void on_periodLabel_textChanged(const QString& text);
    void on_additionalLabel_textChanged(const QString& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool on);
    void on_showDate_toggled(bool on);
    void on_showPeriod_toggled(bool on);
    void on_showAdditional_toggled(bool on);
    void on_showVersion_toggled(bool on);

private:
    void setUpUi();
    QWidget* makeTitleColumn();
    QWidget* makeStudentBox();
    QWidget* makeVersionColumn();
    void fillWidgets();
    void headingChanged();

    std::unique_ptr<Ui> ui;
};
