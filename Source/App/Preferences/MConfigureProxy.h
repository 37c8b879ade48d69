#pragma once

// The proxy dialog: no proxy, the proxy the system reports, or the user's own
// proxy. Accepting stores the choice in the settings group "Proxy" (the
// password in the system's secret store) and gives the program's network
// access manager the new proxy.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    explicit MConfigureProxy(QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    void loadState();
    void updateEnabled();

    QRadioButton* m_none = nullptr;
    QRadioButton* m_system = nullptr;
    QRadioButton* m_custom = nullptr;
    QLabel* m_systemProxy = nullptr;
    QComboBox* m_type = nullptr;
    QLineEdit* m_host = nullptr;
    QSpinBox* m_port = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};
