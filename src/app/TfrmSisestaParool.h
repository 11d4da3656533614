#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace palvik::db {
class Connection;
}

namespace palvik::app {

class UiPrompts;

// Login dialog: the typed password must give the register's stored form.
class TfrmSisestaParool : public QDialog {
    Q_OBJECT
public:
    TfrmSisestaParool(QWidget* owner, db::Connection& connection, UiPrompts& prompts);
    bool success() const { return m_success; }

private:
    void btnOKClick();

    db::Connection& m_connection;
    UiPrompts& m_prompts;
    QLineEdit* m_password;
    bool m_success = false;
};

} // namespace palvik::app
