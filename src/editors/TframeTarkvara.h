#pragma once

#include "master_data_page.h"
#include "software_title_editor.h"

#include <QValidator>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace palvik::editors {

class RowGrid;

// What a licence count cell takes: a whole number of up to nine digits, or -1 (unlimited);
// "-" only on the way to "-1".
class CountValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The software title editor: name, comment, usage, the licence total and balance, and the
// acquisitions whose counts make the total.
class TframeTarkvara : public MasterDataPage {
    Q_OBJECT
public:
    explicit TframeTarkvara(app::TfrmMain& main);

    RowGrid* StringGrid1() const { return m_grid; }
    // Recomputes the total from the grid, then the balance.
    void ArvutaSumma();
    void ArvutaJaak();
    void btnVaradClick();

protected:
    bool Alusta(qint64 number) override;
    SaveResult save() override;
    QWidget* control(Field field) const override;
    void beforeSave() override;

private:
    void storeWidths();

    QLineEdit* m_nimi;
    QLineEdit* m_kommentaar;
    QCheckBox* m_akt;
    QLabel* m_kasut[3];
    QLabel* m_litsentse;
    QLabel* m_litsentse2;
    QPushButton* m_varad;
    RowGrid* m_grid;
    QString m_openedName;
    TitleUsage m_usage;
    qint64 m_total = 0;
    bool m_changed = false;
};

} // namespace palvik::editors
