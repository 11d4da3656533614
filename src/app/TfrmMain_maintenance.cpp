// Register files (new, backup, restore, password), the first-run setup, the update check and
// removing the program.
#include "TfrmMain.h"

#include "TfrmKontrolli.h"
#include "TfrmSetup.h"
#include "TfrmUusAndmebaas.h"
#include "TfrmVahetaParooli.h"
#include "change_log.h"
#include "maintenance.h"
#include "settings_keys.h"
#include "update_address.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace palvik::app {
namespace {

const QString kFilter = QStringLiteral("Tormiko Palvik (*.kvx)");

} // namespace

bool TfrmMain::refusedWithPages() {
    if (m_pages->count() == 0)
        return false;
    Teade(QStringLiteral("Sulge eelnevat registri alamaknad!"));
    return true;
}

void TfrmMain::Uusandmebaas1Click() {
    if (refusedWithPages())
        return;
    TfrmUusAndmebaas wizard(*this, m_write);
    m_prompts.exec(wizard);
    // Cancelled or failed: the register that was open stays open.
    if (wizard.created())
        openRegister(wizard.path(), false);
}

void TfrmMain::Vahetaandmebaasiparooli1Click() {
    if (!isConnected())
        return;
    TfrmVahetaParooli dialog(this, m_conn, m_prompts);
    m_prompts.exec(dialog);
}

bool TfrmMain::backupTo(const QString& source, const QString& target) {
    db::BackupOptions options;
    options.retry = [this] { return askBusyRetry(); };
    options.write = m_write;
    options.password = m_conn.serverPassword(source);
    return copySucceeded(db::backupRegister(source, target, options));
}

void TfrmMain::Andmebaasivarukoopia1Click() {
    if (refusedWithPages() || !isConnected())
        return;
    if (!TeadeKys(QStringLiteral("Andmebaasist tehakse varukoopia.\nKas jätkata?"),
                  QStringLiteral("Kinnita"), true))
        return;
    QString name =
        m_prompts.saveFile(QStringLiteral("Salvesta varukoopia"), AppEnvironment::documentsFolder(),
                           kFilter, db::backupFileName(m_env.now().date()));
    if (name.isEmpty())
        return;
    name = db::completeBackupName(name);
    if (QFileInfo::exists(name)) {
        Teade(QStringLiteral("Fail ") + name + QStringLiteral(" juba eksisteerib!"));
        return;
    }
    // A server register's backup is a register file written through the copy path.
    const QString source =
        db::isServerUri(m_dbPath) ? m_dbPath : QFileInfo(m_dbPath).absoluteFilePath();
    kuva(false);
    bool copied = false;
    guarded([&] { copied = backupTo(source, name); });
    if (copied)
        AvaAndmebaas();
}

void TfrmMain::aastavarukoopialt1Click() {
    if (refusedWithPages())
        return;
    if (isConnected() && m_conn.isServer()) {
        restoreOnServer();
        return;
    }
    if (!TeadeKys(
            QStringLiteral("Olemasolev andmebaas kopeeritakse programmi kataloogi.\nKas jätkata?"),
            QStringLiteral("Andmebaasi varukoopia taastamine"), true))
        return;
    const QString chosen = chooseBackupFile();
    if (chosen.isEmpty())
        return;
    // Registers live in the data folder: the program folder may not be the user's to write.
    const QString target = QDir(m_env.dataDir()).filePath(QFileInfo(chosen).fileName());
    if (QFileInfo::exists(target)) {
        Teade(QStringLiteral("Fail ") + target + QStringLiteral(" juba eksisteerib!") + u'\n' +
              QStringLiteral("Taastamine katkestatud."));
        return;
    }
    kuva(false);
    bool copied = false;
    guarded([&] { copied = Kopeeri(chosen, target, m_write); });
    // The restored copy is what the user works on now, not the register remembered before.
    if (!copied)
        return;
    openRegister(target);
    // The copy is a file of its own: its log tells, once it is open (and upgraded), where it
    // came from.
    if (keepsChangeLog() && !isReadOnly())
        guarded([&] {
            db::Transaction tx(m_conn.database());
            db::writeLog(m_conn.database(), {db::registerKind(), 0, db::restoreLogText(chosen)});
            tx.commit();
        });
}

QString TfrmMain::chooseBackupFile() {
    QString chosen = m_prompts.openFile(QStringLiteral("Vali andmebaasi fail"),
                                        AppEnvironment::documentsFolder(), kFilter);
    if (!chosen.isEmpty() && chosen.size() < 5)
        chosen += QStringLiteral(".kvx");
    return chosen;
}

void TfrmMain::restoreOnServer() {
    // Nothing is copied into a folder: the server register's own tables take the backup's rows.
    if (!TeadeKys(QStringLiteral("Serveris oleva andmebaasi andmed asendatakse varukoopia "
                                 "andmetega.\nKas jätkata?"),
                  QStringLiteral("Andmebaasi varukoopia taastamine"), true, UiPrompts::Default::No))
        return;
    const QString chosen = chooseBackupFile();
    if (chosen.isEmpty())
        return;
    const QString uri = m_dbPath;
    kuva(false);
    guarded([&] { db::restoreServerRegister(chosen, uri, m_conn.serverPassword(uri)); });
    // Restored or left as it was (one transaction): the register is opened again either way.
    openRegister(uri);
}

void TfrmMain::Kontrolliuuendusi1Click() {
    if (!isConnected()) {
        Teade(QStringLiteral("Uuenduste kontrollimiseks avage eelnevalt andmebaas!"));
        return;
    }
    const QString organisation = Lahter(QStringLiteral("Ettevote FROM PV_Ettevote WHERE Rida=1"));
    const QUrl address = updateAddress(settings::updateServer(m_env.store()), txtVersioon(),
                                       organisation, m_env.now());
    TfrmKontrolli window(this, address, m_updateTimeoutMs);
    m_prompts.exec(window);
}

void TfrmMain::showSetup() {
    // Asked for once: opening another register later does not set the program up again.
    if (!m_arguments.isEmpty() && m_arguments.first() == u"uus")
        m_arguments.removeFirst();
    {
        TfrmSetup setup(this, PrKataloog(), m_desktop, m_env.packaged());
        m_prompts.exec(setup);
    }
    guarded([this] { Uusandmebaas1Click(); });
}

void TfrmMain::Eemaldaprogrammarvutist1Click() {
    const QString caption = QStringLiteral("Programmi kustutamine");
    if (!TeadeKys(QStringLiteral("Kas soovid Tormiko Palviktarkvara arvutist eemaldada?"), caption,
                  true, UiPrompts::Default::No) ||
        !TeadeKys(QStringLiteral("Kustutades programmi arvutist, ei ole seda võimalik enam "
                                 "kasutada.\nKas oled kindel, et soovid programmi arvutist "
                                 "eemaldada?"),
                  caption, false, UiPrompts::Default::No))
        return;
    const QString programDir = QDir(PrKataloog()).absolutePath();
    const QString shown = QDir::toNativeSeparators(programDir);
    bool removeProgram = true;
    if (m_env.packaged()) {
        // The package manager owns these files (and root may even write them): it removes them.
        removeProgram = false;
        TeadeInfo(QStringLiteral("Tormiko Palvik on paigaldatud paketihalduriga ja eemaldatakse "
                                 "samuti paketihalduriga. Käivita terminalis käsk\n\n"
                                 "sudo apt remove %1\n\n"
                                 "Sinu töölaua- ja menüüotseteed eemaldatakse kohe; andmebaasid "
                                 "ja seaded jäävad alles.")
                      .arg(m_env.packageName()));
    } else if (m_desktop.folderWritable && !m_desktop.folderWritable(programDir)) {
        removeProgram = false;
        Teade(QStringLiteral("Programmi kataloogi %1 ei saa muuta.\n\nEemaldatakse otseteed ja "
                             "failitüübi seos; programmi failid eemaldab arvuti haldur.")
                  .arg(shown));
    } else if (!desktop::holdsProgram(programDir)) {
        // Never the program's names in a folder that is not the program's own ("/", home).
        removeProgram = false;
        Teade(QStringLiteral("Kataloogis %1 ei ole programmi faile, sealt ei kustutata midagi.\n\n"
                             "Eemaldatakse otseteed ja failitüübi seos.")
                  .arg(shown));
    }
    if (removeProgram) {
        const desktop::UninstallPlan plan = desktop::uninstallPlan(
            programDir, desktop::programFiles(), QCoreApplication::applicationPid());
        QString why;
        const QString script = desktop::writeUninstallScript(desktop::uninstallScript(plan), &why);
        if (script.isEmpty()) {
            Teade(QStringLiteral("Eemaldamist ei õnnestunud alustada.\n\n") + why);
            return;
        }
        if (!m_desktop.startDetached(QStringLiteral("/bin/sh"), {script})) {
            QFile::remove(script);
            Teade(QStringLiteral("Eemaldamist ei õnnestunud alustada."));
            return;
        }
    }
    desktop::removeIntegration(desktop::Places::current(), m_desktop);
    close();
}

} // namespace palvik::app
