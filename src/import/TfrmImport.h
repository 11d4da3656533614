#pragma once

#include "import_run.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::import {

class PlanRowsModel;

// The import wizard: 1. the file (encoding and separator found, changeable, the first rows as
// they will be read), 2. the columns (each mapped to a field, remembered per header set),
// 3. the key and the mode, 4. the check of every row (nothing written), 5. after one question the
// import in one transaction, and its report, which can be saved as CSV.
class TfrmImport : public QDialog {
    Q_OBJECT
public:
    enum Step { FileStep, ColumnsStep, KeyStep, CheckStep, ReportStep };

    // `target` is what the import starts as (the list it was asked from), else told by the file.
    TfrmImport(app::TfrmMain& main, std::optional<Target> target, QWidget* parent = nullptr);
    ~TfrmImport() override;

    Step step() const;
    const Session& session() const { return m_session; }
    bool imported() const { return m_imported; }

    // The commands of the buttons.
    void btnValiFailClick();
    void btnEdasiClick();
    void btnTagasiClick();
    void btnImpordiClick();
    void btnSalvestaCSVClick();
    // Opens a file as "Vali fail..." does once it is chosen.
    void openFile(const QString& path);

private:
    QWidget* buildFilePage();
    QWidget* buildColumnsPage();
    QWidget* buildKeyPage();
    QWidget* buildCheckPage();
    QWidget* buildReportPage();
    void go(Step step);
    void showProblem(QLabel* label, const QString& message);

    // File page.
    Dialect chosenDialect() const;
    Target chosenTarget() const;
    void preview();
    bool readWhole();
    // Columns page.
    void fillColumns();
    Mapping chosenMapping() const;
    // Key page.
    void fillKey();
    ImportOptions chosenOptions() const;
    // Check and report.
    bool runCheck();
    bool checkRows();
    void showCheck();
    // The plan's rows (or only those left out) in a grid of the page.
    void showRows(QTableView* view, PlanRowsModel*& model, bool leftOutOnly, bool done);
    // Runs long work under the wait window; `work` gets the progress callback.
    void withProgress(const QString& text, const std::function<void(const Progress&)>& work);

    app::TfrmMain& m_main;
    std::optional<Target> m_asked;
    QString m_path;
    Session m_session;
    bool m_filling = false;
    bool m_imported = false;

    QLabel* lblSamm = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLineEdit* txtFail = nullptr;
    QPushButton* btnValiFail = nullptr;
    QComboBox* comboRegister = nullptr;
    QComboBox* comboKodeering = nullptr;
    QComboBox* comboEraldaja = nullptr;
    QTableWidget* sgEelvaade = nullptr;
    QLabel* lblFailViga = nullptr;
    QTableWidget* sgVeerud = nullptr;
    QLabel* lblVeerudInfo = nullptr;
    QLabel* lblVeerudViga = nullptr;
    QComboBox* comboVoti = nullptr;
    QLabel* lblVoti = nullptr;
    QRadioButton* radioLisa = nullptr;
    QRadioButton* radioUuenda = nullptr;
    QCheckBox* checkTyhjad = nullptr;
    QLabel* lblVotiViga = nullptr;
    QPlainTextEdit* txtKokkuvote = nullptr;
    QLabel* lblVead = nullptr;
    QTableView* sgVead = nullptr;
    PlanRowsModel* m_refused = nullptr;
    QPlainTextEdit* txtAruanne = nullptr;
    QTableView* sgAruanne = nullptr;
    PlanRowsModel* m_report = nullptr;
    QPushButton* btnTagasi = nullptr;
    QPushButton* btnEdasi = nullptr;
    QPushButton* btnImpordi = nullptr;
    QPushButton* btnSalvestaCSV = nullptr;
    QPushButton* btnSulge = nullptr;
};

// Registers "Impordi CSV fail..." and the lists' "Impordi" with the main window.
void registerImport(app::TfrmMain& main);

} // namespace palvik::import
