#pragma once

#include "file_copy.h"

#include <QDialog>

class QLineEdit;

namespace palvik::app {

class TfrmMain;

// The new-register wizard: a folder, a file name and the organisation; OK makes the register
// from a template and offers a login password at once.
class TfrmUusAndmebaas : public QDialog {
    Q_OBJECT
public:
    TfrmUusAndmebaas(TfrmMain& main, db::WriteFunction write = nullptr);
    // Set once a register has been made.
    bool created() const { return m_created; }
    QString path() const { return m_path; }

private:
    void btnKataloogClick();
    void btnEdasiClick();
    void loo(const QString& target);

    TfrmMain& m_main;
    db::WriteFunction m_write;
    bool m_created = false;
    QString m_path;
    QLineEdit* txtKataloog;
    QLineEdit* txtNimi;
    QLineEdit* txtOmaNimi;
};

} // namespace palvik::app
