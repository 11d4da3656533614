#pragma once

#include "report_inputs.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {
class CheckedDateEdit;
class TframeNupud2;
} // namespace palvik::registers

namespace palvik::reports {

// The report page (tag 93): the options of a report of the page it was opened from, remembered
// in the settings section "Aruanne"; "Aruanne" builds the report and shows it in the viewer.
class TframeAruanne : public QWidget {
    Q_OBJECT
public:
    // `inputs` are the source page's, copied when the report was asked for.
    TframeAruanne(app::TfrmMain& main, ReportInputs inputs, QWidget* parent = nullptr);
    // Restores the options of a report of `kind`.
    void Algus(int kind);
    // Stores the options, builds the report and shows it.
    void SpeedButton1Click();

    int kind() const { return m_kind; }
    const ReportInputs& inputs() const { return m_inputs; }
    // The report as the controls now ask for it.
    ReportOptions options() const;
    registers::TframeNupud2* strip() const { return m_strip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* box(QWidget* parent, const char* name, const QString& caption,
                   const QString& hint = QString());
    void buildOptions(QWidget* panel);
    void storeOptions();
    QString registerName() const;

    app::TfrmMain& m_main;
    ReportInputs m_inputs;
    int m_kind = 0;
    registers::TframeNupud2* m_strip;
    QPushButton* m_speedButton1 = nullptr;
    QLineEdit* m_txtNimi = nullptr;
    QLineEdit* m_txtSelgitus = nullptr;
    QLineEdit* m_txtKoostaja = nullptr;
    QLabel* m_lblKuup = nullptr;
    registers::CheckedDateEdit* m_txtKuup = nullptr;
    QCheckBox* m_checkTing = nullptr;
    QCheckBox* m_checkRaam = nullptr;
    QCheckBox* m_checkNummerda = nullptr;
    QCheckBox* m_checkLk = nullptr;
    QGroupBox* m_groupBox1 = nullptr;
    QGroupBox* m_groupBox2 = nullptr;
    std::array<QCheckBox*, 9> m_c{}; // c1 … c9
    QCheckBox* m_c21 = nullptr;
    QCheckBox* m_c31 = nullptr;
    QCheckBox* m_c41 = nullptr;
    QCheckBox* m_c51 = nullptr;
    QCheckBox* m_c91 = nullptr;
    std::array<QCheckBox*, 9> m_cb{}; // cb1 … cb9
};

} // namespace palvik::reports
