#pragma once

#include "master_data_page.h"

class QLineEdit;
class QPushButton;

namespace palvik::editors {

// The department editor: its name, and the way to its assets and its users.
class TframeOsakond : public MasterDataPage {
    Q_OBJECT
public:
    explicit TframeOsakond(app::TfrmMain& main);

    void btnVaradClick();
    // A new user list of this department's users; returns the list page.
    QWidget* btnKasutajadClick();

protected:
    bool Alusta(qint64 number) override;
    SaveResult save() override;
    QWidget* control(Field field) const override;

private:
    QLineEdit* m_nimi;
    QPushButton* m_varad;
    QPushButton* m_kasutajad;
    QString m_openedName;
};

} // namespace palvik::editors
