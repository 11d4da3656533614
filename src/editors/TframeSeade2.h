#pragma once

#include "asset_lists.h"
#include "asset_record.h"
#include "asset_save.h"
#include "scanner_conversion.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {
class CheckedDateEdit;
class TframeNupud2;
} // namespace palvik::registers

namespace palvik::editors {

class IdCombo;
class ParameterGrid;

// The asset editor page (register tag 11): one asset on nine tabs, each loaded when it is first
// shown, saved all or nothing by "Salvesta".
class TframeSeade2 : public QWidget {
    Q_OBJECT
public:
    explicit TframeSeade2(app::TfrmMain& main, QWidget* parent = nullptr);
    ~TframeSeade2() override;

    // Opens the page for a record number: above 0 an asset, 0 a new asset, below 0 a copy.
    void Algus(qint64 recordNr);

    qint64 recordNr() const;
    bool valmis() const { return m_ready; }
    TabState tabState(AssetTab tab) const { return m_tabs[static_cast<int>(tab)]; }
    QTabWidget* PageControl2() const { return m_pages; }
    // The asset as the controls hold it; tabs never shown keep their state 0.
    AssetRecord record();
    // Refills one drop-down list; `wanted` (above 0) is the record to select in an ID-backed list.
    void TaidaCombo(ListKind kind, qint64 wanted = 0);
    void btnSalvestaClick();
    // Shows the software tab only for a class with software accounting.
    void MuudaTarkvaraTab();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Page frame (TframeSeade2.cpp).
    void buildPage();
    void loadTab(int index);
    void Muutus(QObject* sender = nullptr);
    void switchTab(int step);
    void focusFirstInput(int index);
    void showStop(const SaveStop& stop);
    void setCaption();
    void watchEnter(QWidget* w);
    QWidget* tabPage(AssetTab tab) const;
    void setTabState(AssetTab tab, TabState state) { m_tabs[static_cast<int>(tab)] = state; }
    int listLength();
    // Runs a loader without marking anything changed and without hiding "Aruanne".
    void loading(const std::function<void()>& load);
    QString setting(const char* section, const QString& key, const QString& fallback = {}) const;

    // General tab (asset_tab_general.cpp).
    QWidget* buildGeneralTab();
    void TabYldShow();
    void txtMaksumusExit();
    void comboValuutaEnter();
    void checkDuplicate(QLineEdit* edit, const char* column, QLabel* label);
    void placeScanBoxes();
    void scanExit(QLineEdit* edit, QCheckBox* box, int set);
    void webSearch(QComboBox* box);
    void SpeedButton1Click();
    void setUpScanner();
    void SeaKuup2(qint64 stored, registers::CheckedDateEdit* picker);
    void SeaKuup1(const QVariant& stored, registers::CheckedDateEdit* picker);
    void datePickerChanged(registers::CheckedDateEdit* picker);
    void readGeneral(AssetRecord& r);
    // A date with a tick box, in the user's date format.
    registers::CheckedDateEdit* datePicker(QWidget* parent, const char* name);
    QLabel* picker(QWidget* parent, const QString& caption, const QString& hint, int code,
                   std::function<bool()> allowed = {});

    // Grid tabs (asset_tab_grids.cpp, asset_tab_movements.cpp).
    QWidget* buildParaTab();
    QWidget* buildHooldusTab();
    QWidget* buildAsukohtTab();
    QWidget* buildFailidTab();
    // The grid (created first) takes the buttons' keys.
    QWidget* rowButtons(QWidget* parent, int grid, const char* add, const char* remove,
                        const char* up, const char* down);
    QTableWidget* maaraSG(int grid) const;
    void prepareGrid(QTableWidget* grid, const char* section, const QStringList& headers,
                     int loadedRows, int defaultWidth = 100);
    void storeWidths(QTableWidget* grid, const char* section);
    int lastUsedRow(QTableWidget* grid) const;
    // A flag as a grid cell shows it, and reads it back: "jah" or "ei".
    static QString yesNo(bool on);
    // Widths are remembered; for a grid with a row editor (`marker` set), selecting another row
    // shows it in the fields above.
    void watchGrid(QTableWidget* grid, AssetTab tab, const char* section, QLineEdit* marker,
                   std::function<void(int)> show = {});
    // The end of loading a row-editor tab: the last used row (or the first) is shown.
    void showLastUsedRow(QTableWidget* grid, QLineEdit* marker,
                         const std::function<void(int)>& show);
    void btnLisaClick(int grid);
    void btnKustutaClick(int grid);
    void moveRow(int grid, int step);
    void TabParaShow();
    void networkChanged();
    void btnPingClick(int tag);
    void TabHooldusShow();
    void showMaintenanceRow(int row);
    void txtHAlatesChange();
    void TabAsukohtShow();
    void showMovementRow(int row);
    void txtAsuKuupChange();
    void refreshPlaces(ListKind kind);
    void SpeedButton22Click();
    void TabFailidShow();
    void showFileRow(int row);
    void btnValiFailClick();
    void btnAvaFailClick();
    QString attachmentFolder() const;
    void readGrids(AssetRecord& r);

    // Other tabs (asset_tab_other.cpp).
    QWidget* buildTarkvaraTab();
    QWidget* buildMarkmedTab();
    QWidget* buildMahaTab();
    QWidget* buildInventuuridTab();
    void TabTarkvaraShow();
    void fillLegend();
    void TabMarkmedShow();
    void TabMahaShow();
    void checkMahaClick();
    void TabInventuuridShow();
    void LisaInventuurid();
    void restoreStocktakingColumns();
    void storeStocktakingColumns();
    void SpeedButton20Click();
    void readOtherTabs(AssetRecord& r);

    app::TfrmMain& m_main;
    bool m_ready = false;
    int m_loading = 0;
    std::array<TabState, kAssetTabCount> m_tabs{};
    AssetRecord m_copy; // what a copy takes from its source when those tabs stay unshown

    registers::TframeNupud2* m_strip = nullptr;
    QTabWidget* m_pages = nullptr;
    QLineEdit* txtKirje = nullptr;
    QLineEdit* txtValmis = nullptr;
    QLineEdit* txtRidaHooldus = nullptr;
    QLineEdit* txtRidaAsu = nullptr;
    QLineEdit* txtRidaFailid = nullptr;
    std::array<QWidget*, kAssetTabCount> m_firstInput{};

    // General tab.
    QComboBox* comboKlass = nullptr;
    std::unique_ptr<IdCombo> m_klass;
    QComboBox* comboTootja = nullptr;
    QComboBox* comboMudel = nullptr;
    QLineEdit* txtInventar = nullptr;
    QLineEdit* txtSeerianr = nullptr;
    QLineEdit* txtOstudok = nullptr;
    QComboBox* comboMyyja = nullptr;
    QLineEdit* txtMaksumus = nullptr;
    QComboBox* comboValuuta = nullptr;
    registers::CheckedDateEdit* txtOstukuup = nullptr;
    registers::CheckedDateEdit* txtGarantii = nullptr;
    QLabel* lblKordub1 = nullptr;
    QLabel* lblKordub2 = nullptr;
    QCheckBox* CheckScan1 = nullptr;
    QCheckBox* CheckScan2 = nullptr;

    // Parameters.
    QLineEdit* txtIP = nullptr;
    QLineEdit* txtNimi = nullptr;
    QLabel* lblIP = nullptr;
    QLabel* lblNimi = nullptr;
    QPushButton* btnPing = nullptr;
    QPushButton* btnAva = nullptr;
    QPushButton* btnPing2 = nullptr;
    QPushButton* btnAva2 = nullptr;
    ParameterGrid* sgPara = nullptr;

    // Maintenance.
    QTableWidget* sgHooldus = nullptr;
    registers::CheckedDateEdit* txtHAlates = nullptr;
    registers::CheckedDateEdit* txtHTahtaeg = nullptr;
    registers::CheckedDateEdit* txtHKuni = nullptr;
    QComboBox* comboHTyyp = nullptr;
    QComboBox* comboHPohjus = nullptr;
    QComboBox* comboHTegevus = nullptr;
    QComboBox* comboHTeostaja = nullptr;
    QCheckBox* checkHKorraline = nullptr;

    // Movements.
    QTableWidget* sgAsukoht = nullptr;
    registers::CheckedDateEdit* txtAsuKuup = nullptr;
    QComboBox* comboAsuAsu = nullptr;
    QComboBox* comboAsuKasutaja = nullptr;
    std::unique_ptr<IdCombo> m_asu;
    std::unique_ptr<IdCombo> m_kasutaja;
    QComboBox* comboAsuAlus = nullptr;

    // Files.
    QTableWidget* sgFailid = nullptr;
    QLineEdit* txtFail = nullptr;
    QPushButton* btnValiFail = nullptr;
    QPushButton* btnAvaFail = nullptr;

    // Software, notes, write-off, stocktakings.
    QListWidget* CheckListBox1 = nullptr;
    QListWidget* CheckListBox2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QCheckBox* checkMaha = nullptr;
    registers::CheckedDateEdit* txtMahaKuup = nullptr;
    QComboBox* comboMahaPohjus = nullptr;
    QLineEdit* txtMahaDok = nullptr;
    QCheckBox* CheckUtil = nullptr;
    registers::CheckedDateEdit* txtUtilKuup = nullptr;
    QLineEdit* txtUtilDok = nullptr;
    QTableWidget* sgInv = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* SpeedButton20 = nullptr;
    QPushButton* btnInvLisa = nullptr;
};

// Registers the asset editor page with the main window.
void registerAssetEditor(app::TfrmMain& main);

} // namespace palvik::editors
