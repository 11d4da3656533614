#pragma once

#include "master_data_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace palvik::editors {

// The user editor: name, personal code, department, job title, and the locations of the
// user's assets as links.
class TframeKasutaja : public MasterDataPage {
    Q_OBJECT
public:
    explicit TframeKasutaja(app::TfrmMain& main);

    LinkList* locationLinks() const { return m_links; }
    // Fills the department list; the department of `keepId` stays selected, none when it has
    // gone (or is 0).
    void Osakond(qint64 keepId);
    qint64 departmentId() const;
    void btnVaradClick();

protected:
    bool Alusta(qint64 number) override;
    SaveResult save() override;
    QWidget* control(Field field) const override;
    void refusedOn(Field field) override;

private:
    QLineEdit* m_nimi;
    QLineEdit* m_isikukood;
    QComboBox* m_osakond;
    QToolButton* m_refill;
    QLineEdit* m_amet;
    QCheckBox* m_akt;
    QPushButton* m_varad;
    LinkList* m_links;
    QString m_openedName;
};

} // namespace palvik::editors
