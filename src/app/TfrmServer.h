#pragma once

#include "server_uri.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace palvik::app {

// The register on a server: host (or socket folder), port, database and user. No password field:
// libpq's own sources (~/.pgpass, PGPASSWORD) or the prompt that follows a refusal give it, so it
// is never part of the address that the program remembers.
class TfrmServer : public QDialog {
    Q_OBJECT
public:
    TfrmServer(QWidget* owner, const db::ServerPlace& initial);
    db::ServerPlace place() const;

private:
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLineEdit* m_database;
    QLineEdit* m_user;
    QPushButton* m_ok;
};

} // namespace palvik::app
