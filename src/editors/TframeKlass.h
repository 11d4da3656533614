/*
 * Declares the class editor page, whose parameter grid and changed flag can be read from outside
 * through sgPara() and parametersChanged().
 */
#pragma once

#include "master_data_page.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace palvik::editors {

class RowGrid;

// The class editor: name, flags and the ordered parameter names the asset editor proposes.
class TframeKlass : public MasterDataPage {
    Q_OBJECT
public:
    explicit TframeKlass(app::TfrmMain& main);

    RowGrid* sgPara() const { return m_grid; }
    bool parametersChanged() const { return m_parametersChanged; }
    void btnVaradClick();

protected:
    bool Alusta(qint64 number) override;
    SaveResult save() override;
    QWidget* control(Field field) const override;
    void beforeSave() override;

private:
    void storeWidth();
    int maxParameterWidth() const;

    QLineEdit* m_nimi;
    QCheckBox* m_akt;
    QCheckBox* m_tarkvara;
    QPushButton* m_varad;
    RowGrid* m_grid;
    // Name as loaded; typing in m_nimi does not change it.
    QString m_openedName;
    // Starts from the loaded record, is set by grid edits and goes into the saved record.
    bool m_parametersChanged = false;
};

} // namespace palvik::editors
