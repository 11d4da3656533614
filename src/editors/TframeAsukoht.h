#pragma once

#include "master_data_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace palvik::editors {

// The location editor: a parent from the list of paths and an own name make the location
// path; a rename moves every location below it along.
class TframeAsukoht : public MasterDataPage {
    Q_OBJECT
public:
    explicit TframeAsukoht(app::TfrmMain& main);

    LinkList* userLinks() const { return m_links; }
    // The path from the chosen parent and the own name: shown, and the tab of an existing
    // location follows it.
    void txtAsuChange();
    void btnVaradClick();

protected:
    bool Alusta(qint64 number) override;
    SaveResult save() override;
    QWidget* control(Field field) const override;

private:
    QString parentPath() const;
    // The own name takes what the column holds beside the parent's path, never cutting what
    // is typed already.
    void limitOwnName();

    QComboBox* m_comboAsu;
    LinkLabel* m_parentLabel;
    QLineEdit* m_asu;
    QLineEdit* m_loplik;
    QLineEdit* m_loplikVana;
    QCheckBox* m_akt;
    QPushButton* m_varad;
    LinkList* m_links;
    QString m_storedParent;
    bool m_ready = false;
};

} // namespace palvik::editors
