#pragma once

#include "converter.h"
#include "ratesdocument.h"

#include <QDate>
#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>

class AmountValidator;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTreeWidget;
class TfrmAbout;

namespace rates {
class RatesUpdater;
}

class TfrmValuuta : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QUrl serviceBase;
        bool startedFromWeb = false;
        std::function<QDate()> today = [] { return QDate::currentDate(); };
        QString tempFolder; // empty: the system's temporary folder
    };
    // Shows the print dialog for the printer; false when it was cancelled.
    using PrintDialogRunner = std::function<bool(QPrinter&)>;

    explicit TfrmValuuta(Options options, QWidget* parent = nullptr);
    ~TfrmValuuta() override;

    // The creation steps: today's date in the choosers, the window shown, an update started.
    void start();

    rates::RatesUpdater* updater() const { return m_updater; }
    void setPrintDialogRunner(PrintDialogRunner runner) { m_printDialogRunner = std::move(runner); }
    QString printTitle() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void fillYears();
    void selectToday();
    void setChoosers(int day, int month, int year);
    void rememberChoosers();
    void Muuda();
    void ComboChange();
    void Konverdi();
    void setBusy(bool busy);
    void showRates(const QList<rates::Currency>& currencies);
    void updateFailed(const QString& message);
    bool amountFieldEvent(QLineEdit* field, QEvent* event);
    void btnPrindiClick();
    void InfoClick();
    void ProgrammistClick();

    Options m_options;
    rates::RatesUpdater* m_updater = nullptr;
    TfrmAbout* m_about = nullptr;
    PrintDialogRunner m_printDialogRunner;
    // Kept for the whole run, so the printer and copies chosen once are offered again.
    std::unique_ptr<QPrinter> m_printer;

    QComboBox* m_day = nullptr;        // ComboBox1
    QComboBox* m_month = nullptr;      // ComboBox2
    QComboBox* m_year = nullptr;       // ComboBox3
    QGroupBox* m_currencies = nullptr; // GroupBox2
    QTreeWidget* m_lv = nullptr;       // LV
    QGroupBox* m_converter = nullptr;
    QLineEdit* m_eek = nullptr;        // Edit1
    QLabel* m_currencyLabel = nullptr; // Label3
    QLineEdit* m_currency = nullptr;   // Edit2
    AmountValidator* m_eekRules = nullptr;
    AmountValidator* m_currencyRules = nullptr;
    QPushButton* m_print = nullptr;

    int m_lastDay = 0; // the choosers' last valid indexes
    int m_lastMonth = 0;
    int m_lastYear = 0;
    rates::Direction m_direction = rates::Direction::EekToCurrency;
    bool m_reportErrors = false;
    bool m_busy = false;
    bool m_converting = false;
};
