#pragma once

#include "app_environment.h"
#include "busy_wait.h"
#include "connection.h"
#include "desktop_integration.h"
#include "file_copy.h"
#include "scanner_conversion.h"
#include "ui_prompts.h"

#include <QMainWindow>
#include <QPointer>
#include <QProcessEnvironment>

#include <functional>
#include <map>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;

namespace palvik::app {

// Register tags of workspace pages.
namespace tags {
inline constexpr int Vara = 10;
inline constexpr int Inventuurid = 22;
inline constexpr int Seaded = 91;
inline constexpr int Programmist = 92;
inline constexpr int Aruanne = 93;
inline constexpr int Statistika = 94;
inline constexpr int Logi = 24;
inline bool isList(int tag) { return tag >= 10 && tag <= Logi && tag % 2 == 0; }
inline bool isEditor(int tag) { return tag >= 11 && tag <= 23 && tag % 2 == 1; }
} // namespace tags

// Adds the owner's write permission to a file; false when it stays unwritable.
bool addWritePermission(const QString& path);

// The main window: menus, the tab workspace, the register connection and the services that
// every page uses.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the content of a new page for (tag, id); the page carries its own "Sulge".
    using PageFactory = std::function<QWidget*(TfrmMain& main, int id)>;
    // Runs once the page is in the workspace and active, so it is laid out at its real size.
    using PageStarter = std::function<void(QWidget* page, int id)>;

    TfrmMain(AppEnvironment& env, const QStringList& arguments, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Start: maximise and open a register.
    void start();

    AppEnvironment& env() { return m_env; }
    UiPrompts& prompts() { return m_prompts; }
    db::Connection& connection() { return m_conn; }

    // Database operations and messages every page uses.
    QString Lahter(const QString& expression) { return m_conn.Lahter(expression); }
    int Ridu(const QString& expression) { return m_conn.Ridu(expression); }
    void Kasklus(const QString& statement) { m_conn.Kasklus(statement); }
    int UusNr(const QString& tableWord) { return m_conn.UusNr(tableWord); }
    void InventuurMuuda(qint64 assetId) { m_conn.InventuurMuuda(assetId); }
    void Teade(const QString& m) { m_prompts.Teade(m); }
    void TeadeInfo(const QString& m) { m_prompts.TeadeInfo(m); }
    bool TeadeKys(const QString& m, const QString& caption, bool beep,
                  UiPrompts::Default answer = UiPrompts::Default::Yes)
    {
        return m_prompts.TeadeKys(m, caption, beep, answer);
    }
    bool Kopeeri(const QString& source, const QString& target, db::WriteFunction write = nullptr);
    // Tells a failed copy ("Andmekandjal pole piisavalt ruumi!" …); true for a finished one.
    bool copySucceeded(const db::CopyOutcome& outcome);
    bool Alusta(const QString& file, const QStringList& parameters = {},
                const QProcessEnvironment& environment = {});
    // Alusta for a file that must never run (an attachment): the desktop's handler opens it.
    bool openDocument(const QString& path);
    // Asks for the name of a CSV file to write; "" when the user cancels.
    QString CSVfail();
    void SinineLink(bool on, QLabel* label);
    // The status bar's hint line: a blank and the hint.
    void showHint(const QString& hint);
    // Runs a command; an engine or file error ends it in the error box.
    void guarded(const std::function<void()>& command);

    // Date format and conversions in the user's format.
    int KuupNr() const { return m_env.KuupNr(); }
    QString KuupFormat() const;
    QString PrKataloog() const { return m_env.PrKataloog(); }
    // The maker's web site (help and support pages); a setting, so it can be pointed elsewhere.
    QString homePage() const;
    QString SeadedNimi() const { return m_env.SeadedNimi(); }
    // The program's version text, shown on the about page and sent by the update check.
    static QString txtVersioon();

    // Opening a register.
    bool Yhenda(const QString& path, bool readOnly = false);
    // Opened read-only: every command that writes is disabled.
    bool isReadOnly() const { return m_conn.isOpen() && m_conn.isReadOnly(); }
    // Gives a write-protected register file its write permission back; replaceable for tests of
    // a medium that cannot be written.
    void setMakeWritable(std::function<bool(const QString&)> fn) { m_makeWritable = std::move(fn); }
    void AvaAndmebaas();
    void Avaandmebaas1Click();
    // "Fail" › "Ava andmebaas serverist": the server's address in a form, then the same opening.
    void Avaserverist1Click();
    // Opens this register file as a chosen one is opened; `askLogin` false for a register the
    // user has just made.
    void openRegister(const QString& path, bool askLogin = true);
    void kuva(bool connected);
    bool isConnected() const { return m_conn.isOpen(); }
    // The open register keeps the change log that the log list and "Muudatused" read (a register
    // of an older structure, opened read-only, does not).
    bool keepsChangeLog() const { return isConnected() && m_changeLog; }
    QString lblAndmebaas() const { return m_dbPath; }

    // Workspace.
    void registerPage(int tag, PageFactory factory, PageStarter starter = {});
    bool hasPage(int tag) const { return m_factories.count(tag) > 0; }
    QWidget* UusLeht(int tag, int id);
    void TeataMuutusest(int tag);
    static QString millineRegister(int tag, const QString& text = QString());
    QTabWidget* PageControl1() const { return m_pages; }
    QWidget* activePage() const;
    int pageTag(QWidget* page) const;
    void closePage(QWidget* page);
    // The record of an editor page has gone (another program deleted it): says so and marks
    // the lists of its register out of date, so that none keeps showing it.
    void recordGone(QWidget* editor);
    // The same for an editor that could not open: it closes, back to the page it was opened
    // from.
    void closeGoneEditor(QWidget* editor);
    // Shows why an editor's save wrote nothing; a record gone is told as recordGone() does.
    void saveRefused(QWidget* editor, const QString& message);
    // The tab caption of a page (an editor shows its record's name); shown as given.
    void setPageCaption(QWidget* page, const QString& caption);
    void moveActivePageTo(int index);
    // The record ID an editor just saved, read once by the list that becomes active.
    int takeSavedId();
    void setSavedId(int id) { m_savedId = id; }
    // The page a new statistics or report page is made from (the list or page that asked for
    // it), read once by the new page; empty when that page has been closed meanwhile.
    void setSourcePage(QWidget* page) { m_sourcePage = page; }
    QPointer<QWidget> takeSourcePage() { return std::exchange(m_sourcePage, nullptr); }
    // The record an editor's report is about, read once by the report page.
    void setReportRecordId(qint64 id) { m_reportRecordId = id; }
    qint64 takeReportRecordId() { return std::exchange(m_reportRecordId, 0); }

    // The scanner sets: an in-memory copy of the 19 settings, read when a register has opened and
    // after the settings are saved. Every conversion reads this copy.
    void LoeScanSeaded();
    const editors::ScannerSettings& scanSeaded() const { return m_scan; }
    // A scanned code as an inventory number (set 1) or a serial number (set 2).
    QString ScanMuuda(const QString& code, int set) const
    {
        return editors::ScanMuuda(code, m_scan.set(set));
    }

    // Stocktaking commands that other pages offer; the stocktaking pages provide them.
    struct StocktakingCommands {
        std::function<void(QWidget* assetList)> sendList; // "Inventuur" of the asset list
        std::function<void(qint64 assetId)> sendAsset;    // "Saada inventuuri" of one asset
        std::function<void(QWidget* assetList)> scanList; // "Käsiskän." of the asset list
        std::function<void()> testScanner;                // "Testi käsiskännerit"
    };
    void setStocktakingCommands(StocktakingCommands commands);
    const StocktakingCommands& stocktakingCommands() const { return m_stocktaking; }
    // "Kleebised", the asset labels: whether a page offers them now, and opening them for it; the
    // labels provide both.
    using PageTest = std::function<bool(QWidget* page)>;
    using PageCommand = std::function<void(QWidget* page)>;
    void setLabels(PageTest offered, PageCommand open);
    bool labelsOffered(QWidget* page) const { return m_labelsOffered && m_labelsOffered(page); }
    void Kleebised(QWidget* page);

    // "Impordi CSV fail...": the import of a file into the register, or (with a list's tag) into
    // that list; the import provides it. Offered on a register that can be written.
    using ImportCommand = std::function<void(int tag)>;
    void setImport(ImportCommand open);
    bool importOffered() const { return bool(m_import); }
    void Impordi(int tag);

    // Value pickers, opened by number on the active page; the lists provide them.
    using Picker = std::function<void(TfrmMain& main, QWidget* page, int number)>;
    void setPickers(Picker values, Picker dates);
    void Valikuaken(int number);
    void Valikuaken2(int number);

    // Menus.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    void Tegevused1Click();
    void forwardCommand(int itemTag);
    void Vrskenda1Click();
    void Reastamine1Click();
    void N11Click(int sortTag);
    bool Vlju1Click();
    // The hidden "Kala": rebuilds every asset's software set and stocktaking fields.
    void Kala1Click();

    // Register files, installation and updates.
    void Uusandmebaas1Click();
    void Andmebaasivarukoopia1Click();
    void aastavarukoopialt1Click();
    void Vahetaandmebaasiparooli1Click();
    void Kontrolliuuendusi1Click();
    void Eemaldaprogrammarvutist1Click();
    // The first-run setup ("Palvik uus"), then the new-register wizard.
    void showSetup();
    // How the program reaches the desktop and other programs; tests replace them.
    desktop::Services& desktopServices() { return m_desktop; }
    // Every copy the file maintenance makes writes through this; tests fill the disk with it.
    void setWriteFunction(db::WriteFunction write) { m_write = write; }
    // How long the update check waits for the server.
    void setUpdateTimeout(int ms) { m_updateTimeoutMs = ms; }
    // The wait for a register that another program holds.
    BusyWaitWindow& busyWait() { return m_busyWait; }

protected:
    bool event(QEvent* e) override;

private:
    void buildMenus();
    void buildWorkspace();
    void PageControl1Change();
    void Riistvara2Click(int tag);
    void showBusy(const QString& text);
    void hideBusy();
    QString chooseCandidate();
    // The password of a server that asks for one; false when the user gives up.
    bool askServerPassword(const QString& uri, QString& password);
    // No register pages are open and the user agrees to leave the open register.
    bool mayChangeRegister();
    bool checkOpened(bool askLogin = true);
    // A register of an older structure: upgraded (after a copy of the file) by a user who may
    // change it, else reopened read-only with the reason told; false when that reopening failed.
    bool upgradeOlder(int from);
    bool askBusyRetry();
    bool refusedWithPages();
    // Checks and copies a register to the backup file; true when the copy is complete.
    bool backupTo(const QString& source, const QString& target);
    // "Taasta varukoopialt" on a server register: its tables replaced from a backup file.
    void restoreOnServer();
    // The backup a restore reads; empty when the user gave up.
    QString chooseBackupFile();
    // Enabled states: register commands need a connection and an existing page.
    void updateMenus(bool connected);
    QObject* findOnPage(const QString& name, bool inButtonStrip) const;

    AppEnvironment& m_env;
    std::function<bool(const QString&)> m_makeWritable = addWritePermission;
    QStringList m_arguments;
    UiPrompts m_prompts;
    db::Connection m_conn;
    BusyWaitWindow m_busyWait{this};
    QString m_dbPath;
    bool m_openDialogRequest = false;
    bool m_changeLog = false;
    bool m_readOnlyTold = false; // the reason of a read-only opening is told already
    int m_savedId = 0;
    qint64 m_reportRecordId = 0;
    QPointer<QWidget> m_sourcePage;
    bool m_started = false;

    QTabWidget* m_pages = nullptr;
    QWidget* m_busyPanel = nullptr;
    QLabel* m_busyLabel = nullptr;
    editors::ScannerSettings m_scan;
    StocktakingCommands m_stocktaking;
    desktop::Services m_desktop = desktop::Services::system();
    db::WriteFunction m_write = nullptr;
    int m_updateTimeoutMs = 20000;
    Picker m_valuePicker;
    Picker m_datePicker;
    PageTest m_labelsOffered;
    PageCommand m_labelsOpen;
    ImportCommand m_import;
    // The page that was active when each page was opened.
    std::map<QWidget*, QPointer<QWidget>> m_openers;
    std::map<int, PageFactory> m_factories;
    std::map<int, PageStarter> m_starters;
};

} // namespace palvik::app
