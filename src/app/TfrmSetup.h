#pragma once

#include "desktop_integration.h"

#include <QDialog>

class QCheckBox;

namespace palvik::app {

// The first-run setup: registers the register file type with the desktop as soon as it is shown,
// and makes the ticked shortcuts on OK.
class TfrmSetup : public QDialog {
    Q_OBJECT
public:
    // `programDir` holds the program and its picture. `systemFileType`: a package has given the
    // desktop the file type and its handler for every user, so the user gets no second one.
    TfrmSetup(QWidget* owner, const QString& programDir, const desktop::Services& services,
              bool systemFileType = false);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnEdasiClick();

    QString m_program;
    QString m_icon;
    const desktop::Services& m_services;
    bool m_registered = false;
    bool m_systemFileType;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
};

} // namespace palvik::app
