// Choosing, connecting, checking and showing a register.
#include "TfrmMain.h"

#include "TfrmServer.h"
#include "TfrmSisestaParool.h"
#include "password.h"
#include "schema.h"
#include "settings_keys.h"
#include "structure_upgrade.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

#include <cerrno>
#include <sys/stat.h>

namespace palvik::app {
namespace {

const QString kBadStructure = QStringLiteral("Vigane andmebaasi struktuur!");
const QString kOpenCaption = QStringLiteral("Andmebaasi avamine");
const QString kReadOnlyNotice = QStringLiteral(
    "Andmebaasi faili ei saa muuta (kirjutuskaitse või ainult lugemiseks andmekandja).\n\n"
    "Andmebaas avatakse ainult lugemiseks: muudatusi salvestada ei saa.");

} // namespace

bool addWritePermission(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    return ::stat(name.constData(), &st) == 0 &&
           ::chmod(name.constData(), st.st_mode | S_IWUSR) == 0 && QFileInfo(path).isWritable();
}

bool TfrmMain::askServerPassword(const QString& uri, QString& password) {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("frmServeriParool"));
    dialog.setWindowTitle(QStringLiteral("Sisselogimine"));
    dialog.setLabelText(QStringLiteral("Andmebaasiserveri parool\n") + uri);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Loobu"));
    if (m_prompts.exec(dialog) != QDialog::Accepted)
        return false;
    password = dialog.textValue();
    return true;
}

void TfrmMain::start() {
    if (m_started)
        return;
    m_started = true;
    AvaAndmebaas();
}

bool TfrmMain::Yhenda(const QString& path, bool readOnly) {
    m_dbPath.clear();
    showBusy(QStringLiteral("Andmebaasi avamine..."));
    QString detail;
    if (m_conn.Yhenda(path, &detail, readOnly)) {
        m_dbPath = path;
        return true;
    }
    // A server that wants a password which libpq's own sources (~/.pgpass, PGPASSWORD) did not
    // give: ask for it and hand it to the server. The connection keeps it in memory for this
    // session's own further connections to that register; it is never written anywhere.
    if (m_conn.needsPassword()) {
        hideBusy();
        QString password;
        if (askServerPassword(db::withoutPassword(path), password)) {
            showBusy(QStringLiteral("Andmebaasi avamine..."));
            if (m_conn.Yhenda(path, &detail, readOnly, password)) {
                m_dbPath = path;
                return true;
            }
        } else {
            m_conn.close();
            return false;
        }
    }
    m_conn.close();
    hideBusy();
    const QString question =
        QStringLiteral("Andmebaasiga ühendumine ei õnnestunud, kuna arvutisse\npole installeeritud "
                       "Microsoft JET andmebaasimootorit.\n\nADO: #") +
        detail + u'\n' + u'\n' +
        QStringLiteral("Vajaliku uuenduse saad paigaldada programmi kodulehelt.") + u'\n' +
        QStringLiteral("Kas soovid täiendust arvutisse paigaldada?");
    if (TeadeKys(question, QStringLiteral("Tähelepanu"), true)) {
        Alusta(homePage() + QStringLiteral("?page=tugi_microsoft_jet"));
    }
    return false;
}

QString TfrmMain::chooseCandidate() {
    const QString title = QStringLiteral("Vali andmebaasi fail");
    const QString filter = QStringLiteral("Tormiko Palvik (*.kvx)");
    // The dialog starts where registers are made: a package's program folder holds none.
    auto inProgramFolder = [this](const QString& name) {
        return name.contains(u'/') ? name : PrKataloog() + name;
    };
    if (m_openDialogRequest)
        return m_prompts.openFile(title, m_env.dataDir(), filter);
    if (!m_arguments.isEmpty()) {
        const QString first = m_arguments.first();
        if (db::isServerUri(first))
            return first;
        if (QFileInfo(first).isFile())
            return QFileInfo(first).absoluteFilePath();
        if (!first.contains(u'/') && QFileInfo(inProgramFolder(first)).isFile())
            return inProgramFolder(first);
        if (first == u"uus")
            return QStringLiteral("\x01uus"); // the first-run setup asked for
        return m_prompts.openFile(title, m_env.dataDir(), filter);
    }
    const QString remembered = m_env.store().IniGetStringValue(QStringLiteral("Andmebaas"),
                                                               QStringLiteral("Nimi"), QString());
    const bool server = db::isServerUri(remembered);
    if (!remembered.isEmpty() && (server || QFileInfo(inProgramFolder(remembered)).isFile())) {
        const QString path = server ? remembered : inProgramFolder(remembered);
        const QString org = m_env.store().IniGetStringValue(QStringLiteral("Andmebaas"),
                                                            QStringLiteral("Ettevote"), QString());
        if (TeadeKys(QStringLiteral("Kas avada järgmine andmebaas: \n") + org + u'\n' + u'(' +
                         path + u')',
                     kOpenCaption, true))
            return path;
    }
    return m_prompts.openFile(title, m_env.dataDir(), filter);
}

void TfrmMain::AvaAndmebaas() {
    m_conn.close();
    m_dbPath.clear();
    QString candidate = chooseCandidate();
    if (candidate == QStringLiteral("\x01uus")) {
        kuva(false);
        showSetup();
        return;
    }
    if (db::isServerUri(candidate)) {
        openRegister(candidate);
        return;
    }
    if (!candidate.isEmpty() && !candidate.contains(u'/'))
        candidate = PrKataloog() + candidate;
    const QFileInfo info(candidate);
    if (candidate.isEmpty() || !info.isFile() || info.suffix().toUpper() != u"KVX") {
        kuva(false);
        return;
    }
    openRegister(candidate);
}

void TfrmMain::openRegister(const QString& path, bool askLogin) {
    m_conn.close();
    m_dbPath.clear();
    // A write-protected file gets its write permission back, as the user expects to edit it.
    // Where that cannot be done (a read-only medium), or the folder cannot take the journal that
    // every write needs, the register opens read-only on purpose. On a server the role's rights
    // decide.
    bool readOnly = false;
    if (!db::isServerUri(path)) {
        const QFileInfo info(path);
        if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
            readOnly = !m_makeWritable(info.absoluteFilePath());
        if (!QFileInfo(info.absolutePath()).isWritable())
            readOnly = true;
    }
    m_readOnlyTold = false;
    if (!Yhenda(path, readOnly)) {
        kuva(false);
        return;
    }
    if (!checkOpened(askLogin)) {
        m_conn.close();
        m_dbPath.clear();
        kuva(false);
        return;
    }
    if (m_conn.isReadOnly() && !m_readOnlyTold) {
        hideBusy();
        Teade(kReadOnlyNotice);
    }
    kuva(true);
}

bool TfrmMain::checkOpened(bool askLogin) {
    // A register held by another program is busy, not damaged: say so, or nothing when the user
    // has just chosen to stop waiting.
    auto refuse = [this](const std::exception& e) {
        hideBusy();
        if (dynamic_cast<const db::BusyCancelled*>(&e))
            return false;
        const auto* dbError = dynamic_cast<const db::DbError*>(&e);
        Teade(dbError && dbError->isBusy() ? db::busyMessage() : kBadStructure);
        return false;
    };
    // Login. A foreign file or a broken one fails here, before anything is written to it.
    QString stored;
    try {
        if (!m_conn.isPalvikRegister())
            throw db::DbError(kBadStructure);
        stored = Lahter(QStringLiteral("Aken FROM PV_Ettevote WHERE Rida=1"));
    } catch (const std::exception& e) {
        return refuse(e);
    }
    if (askLogin && stored != db::parool(QString())) {
        showBusy(QStringLiteral("Sisselogimine..."));
        TfrmSisestaParool login(this, m_conn, m_prompts);
        m_prompts.exec(login);
        if (!login.success()) {
            hideBusy();
            return false;
        }
    }
    // Structure: remember the register and its organisation.
    try {
        const QFileInfo info(m_dbPath);
        const bool inProgramFolder = QDir(info.absolutePath()) == QDir(PrKataloog());
        QString remember = inProgramFolder ? info.fileName() : info.absoluteFilePath();
        if (db::isServerUri(m_dbPath))
            remember = db::withoutPassword(m_dbPath);
        m_env.store().IniSetStringValue(QStringLiteral("Andmebaas"), QStringLiteral("Nimi"),
                                        remember);
        const QString org = Lahter(QStringLiteral("Ettevote FROM PV_Ettevote WHERE Rida=1"));
        m_env.store().IniSetStringValue(QStringLiteral("Andmebaas"), QStringLiteral("Ettevote"),
                                        org);
    } catch (const std::exception& e) {
        return refuse(e);
    }
    LoeScanSeaded();
    // Version.
    bool ok = false;
    int version = 0;
    try {
        version =
            Lahter(QStringLiteral("Versioon FROM PV_Ettevote WHERE Rida=1")).trimmed().toInt(&ok);
    } catch (const std::exception& e) {
        return refuse(e);
    }
    if (!ok) {
        hideBusy();
        Teade(kBadStructure);
        return false;
    }
    int marker = 0;
    try {
        marker = m_conn.structureVersion();
    } catch (const std::exception& e) {
        return refuse(e);
    }
    if (version > db::kStructureVersion || marker > db::kStructureVersion) {
        hideBusy();
        Teade(QStringLiteral("Andmebaas on loodud programmi uuema versiooniga!"));
        return false;
    }
    const int current = marker > 0 ? marker : version;
    if (current < db::kStructureVersion && !m_conn.isReadOnly() && !upgradeOlder(current))
        return false;
    if (!m_conn.isReadOnly()) {
        try {
            db::prepareOpenedRegister(m_conn.database());
        } catch (const db::DbError& e) {
            // The lookup indexes only speed things up; a busy register is still told about.
            if (e.isBusy() && !dynamic_cast<const db::BusyCancelled*>(&e))
                Teade(db::busyMessage());
        }
    }
    try {
        m_changeLog = m_conn.structureVersion() >= 2;
    } catch (const std::exception& e) {
        return refuse(e);
    }
    return true;
}

bool TfrmMain::upgradeOlder(int from) {
    const QString path = m_dbPath;
    // The register stays usable for reading; the reason is told instead of the usual notice.
    const auto readOnly = [&](const QString& why) {
        hideBusy();
        Teade(why + QStringLiteral("\n\nAndmebaas avatakse ainult lugemiseks: muudatusi salvestada "
                                   "ei saa."));
        m_readOnlyTold = true;
        m_conn.close();
        return Yhenda(path, true);
    };
    try {
        db::Database& database = m_conn.database();
        if (!db::mayChangeStructure(database))
            return readOnly(
                QStringLiteral("Andmebaas on programmi vanema versiooni struktuuriga (versioon "
                               "%1). Struktuuri uuendab andmebaasi omanik (roll „%2“): palu tal "
                               "andmebaas Palvikuga avada.")
                    .arg(from)
                    .arg(db::registerOwner(database)));
        QString copy;
        if (!m_conn.isServer()) {
            // As the backup command copies it: under the read lock, checked before it is named.
            showBusy(QStringLiteral("Andmebaasist koopia tegemine..."));
            copy = db::upgradeCopyPath(path, from, m_env.now().date());
            if (!backupTo(QFileInfo(path).absoluteFilePath(), copy))
                return readOnly(QStringLiteral("Andmebaasi struktuuri ei uuendatud: andmebaasist "
                                               "ei õnnestunud koopiat teha."));
        }
        showBusy(QStringLiteral("Andmebaasi struktuuri uuendamine..."));
        db::upgradeStructure(database);
        hideBusy();
        QString told = QStringLiteral("Andmebaasi struktuur uuendati programmi praegusele "
                                      "versioonile (versioon %1 → %2).")
                           .arg(from)
                           .arg(db::kStructureVersion);
        if (!copy.isEmpty())
            told += QStringLiteral("\n\nEnne uuendamist tehti andmebaasist koopia:\n") + copy;
        TeadeInfo(told);
        return true;
    } catch (const db::BusyCancelled&) {
        return readOnly(QStringLiteral("Andmebaasi struktuuri ei uuendatud: andmebaas on "
                                       "hõivatud."));
    } catch (const db::DbError& e) {
        return readOnly(QStringLiteral("Andmebaasi struktuuri uuendamine ebaõnnestus:\n") +
                        e.message());
    } catch (const db::FileError& e) {
        return readOnly(QStringLiteral("Andmebaasi struktuuri ei uuendatud: andmebaasist ei "
                                       "õnnestunud koopiat teha.\n") +
                        e.message());
    }
}

void TfrmMain::updateMenus(bool connected) {
    menu(QStringLiteral("Registrid1"))->menuAction()->setEnabled(connected);
    for (QAction* a : menu(QStringLiteral("Registrid1"))->actions()) {
        const int tag = a->property("Tag").toInt();
        a->setEnabled(connected && hasPage(tag) && (tag != tags::Logi || m_changeLog));
    }
    action(QStringLiteral("Programmiseaded1"))->setEnabled(connected && hasPage(tags::Seaded));
    action(QStringLiteral("Programmist1"))->setEnabled(hasPage(tags::Programmist));
    action(QStringLiteral("Kala1"))->setEnabled(connected && !isReadOnly());
    action(QStringLiteral("ImpordiCSV1"))->setEnabled(connected && !isReadOnly() && bool(m_import));
    // The password is written into the register; the backup copies it.
    action(QStringLiteral("Vahetaandmebaasiparooli1"))->setEnabled(connected && !isReadOnly());
    action(QStringLiteral("Andmebaasivarukoopia1"))->setEnabled(connected);
    action(QStringLiteral("Testiksiskannerit1"))->setEnabled(bool(m_stocktaking.testScanner));
    if (m_pages->count() == 0) {
        menu(QStringLiteral("Tegevused1"))->setEnabled(false);
        menu(QStringLiteral("Tegevused1"))->menuAction()->setEnabled(false);
    }
}

void TfrmMain::kuva(bool connected) {
    if (connected && !isConnected())
        connected = false;
    updateMenus(connected);
    if (connected) {
        QString org;
        guarded([&] { org = Lahter(QStringLiteral("Ettevote FROM PV_Ettevote WHERE Rida=1")); });
        setWindowTitle(QStringLiteral("Tormiko Palvik. ") + org + u'.' +
                       (isReadOnly() ? QStringLiteral(" (ainult lugemiseks)") : QString()));
        if (settings::integer(m_env.store(), u"Yldine", u"Riistvara") == 1 && hasPage(tags::Vara) &&
            m_started) {
            showBusy(QStringLiteral("Avatud andmebaas:\n") + org);
            Riistvara2Click(tags::Vara);
        }
    } else {
        setWindowTitle(QStringLiteral("Tormiko Palvik"));
        m_conn.close();
        m_dbPath.clear();
        m_changeLog = false;
    }
    hideBusy();
}

bool TfrmMain::mayChangeRegister() {
    if (m_pages->count() > 0) {
        Teade(QStringLiteral("Sulge eelnevat registri alamaknad!"));
        return false;
    }
    return !isConnected() ||
           TeadeKys(QStringLiteral("Kas vahetada andmebaas?"), kOpenCaption, true);
}

void TfrmMain::Avaandmebaas1Click() {
    if (!mayChangeRegister())
        return;
    m_openDialogRequest = true;
    AvaAndmebaas();
}

void TfrmMain::Avaserverist1Click() {
    if (!mayChangeRegister())
        return;
    // The form starts from the remembered server register, if that is one.
    const QString remembered = m_env.store().IniGetStringValue(QStringLiteral("Andmebaas"),
                                                               QStringLiteral("Nimi"), QString());
    TfrmServer form(this,
                    db::isServerUri(remembered) ? db::serverPlace(remembered) : db::ServerPlace{});
    if (m_prompts.exec(form) != QDialog::Accepted)
        return;
    m_conn.close();
    m_dbPath.clear();
    openRegister(db::serverUri(form.place()));
}

} // namespace palvik::app
