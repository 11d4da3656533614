#pragma once

#include <QDialog>

class QLineEdit;

namespace palvik::db {
class Connection;
}

namespace palvik::app {

class UiPrompts;

// Changes the register's login password. In new-register mode there is no old password to type.
class TfrmVahetaParooli : public QDialog {
    Q_OBJECT
public:
    TfrmVahetaParooli(QWidget* owner, db::Connection& connection, UiPrompts& prompts,
                      bool newRegister = false);

private:
    void btnOKClick();

    db::Connection& m_connection;
    UiPrompts& m_prompts;
    bool m_newRegister;
    QLineEdit* txtVana;
    QLineEdit* txtUus;
    QLineEdit* txtUus2;
};

} // namespace palvik::app
