#pragma once

#include "label_job.h"
#include "label_settings.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::labels {

// The labels dialog: the sheet, the start position on the first sheet and the content, with what
// the printout will hold and whether the scanner reads the codes back, told before printing.
// "Eelvaade" (Ctrl+P) shows the labels in the reports' print preview. The choices are kept in the
// settings section "Kleebised".
class TfrmKleebised : public QDialog {
    Q_OBJECT
public:
    TfrmKleebised(app::TfrmMain& main, LabelJob job, QWidget* parent = nullptr);

    LabelChoices choices() const;
    int start() const;
    const LabelSummary& summary() const { return m_summary; }
    LabelJob& job() { return m_job; }
    // Keeps the choices and shows the preview.
    void btnEelvaadeClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showChoices(const LabelChoices& c);
    void presetChosen();
    void refresh();
    const editors::ScanSet& scanSet(CodeKind code) const;

    app::TfrmMain& m_main;
    LabelJob m_job;
    LabelSheet m_custom; // the custom layout while a preset is shown
    LabelSummary m_summary;
    bool m_showing = false;

    QComboBox* comboLeht = nullptr;
    QDoubleSpinBox* txtLaius = nullptr;
    QDoubleSpinBox* txtKorgus = nullptr;
    QSpinBox* txtVeerge = nullptr;
    QSpinBox* txtRidu = nullptr;
    QDoubleSpinBox* txtVasak = nullptr;
    QDoubleSpinBox* txtYlal = nullptr;
    QDoubleSpinBox* txtVaheX = nullptr;
    QDoubleSpinBox* txtVaheY = nullptr;
    QSpinBox* txtAlgus = nullptr;
    QComboBox* comboKood = nullptr;
    QComboBox* comboTyyp = nullptr;
    QComboBox* comboRida1 = nullptr;
    QComboBox* comboRida2 = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblSkanner = nullptr;
    QPushButton* btnEelvaade = nullptr;
};

} // namespace palvik::labels
