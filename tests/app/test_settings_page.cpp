// The settings page: every control of the key table loaded and saved, the organisation name, and
// what a failed save leaves.
#include "TframeSeade.h"
#include "TframeSeaded.h"
#include "app_pages_fixture.h"
#include "connection.h"
#include "database.h"
#include "desktop_languages.h"
#include "interface_language.h"
#include "settings_keys.h"
#include "shown_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace palvik;
using Kind = app::UiPrompts::Kind;

namespace {

QString missingFont() {
    // Arial where it is not installed; else a name no machine has.
    return QFontDatabase::hasFamily("Arial") ? QStringLiteral("Kalakiri Olematu")
                                             : QStringLiteral("Arial");
}

} // namespace

class SettingsPage : public test::AppPagesTest {
protected:
    app::TfrmMain& connected(const QString& org = "Test OÜ") {
        m_path = makeRegister(QStringLiteral("s%1.kvx").arg(++m_n), org);
        return withPages({m_path});
    }
    app::TframeSeaded* openPage(app::TfrmMain& w) {
        w.action("Programmiseaded1")->trigger();
        return qobject_cast<app::TframeSeaded*>(w.activePage());
    }
    template <class T> T* control(QWidget* page, const QString& name) {
        T* c = page->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    void save(QWidget* page) { control<QPushButton>(page, "btnSalvesta")->click(); }
    bool isOpen(app::TfrmMain& w, QWidget* page) { return w.PageControl1()->indexOf(page) >= 0; }
    QString registerName(app::TfrmMain& w) {
        return w.Lahter("Ettevote FROM PV_Ettevote WHERE Rida=1");
    }

    QString m_path;
    int m_n = 0;
};

TEST_F(SettingsPage, EveryControlOfTheTableShowsAndSavesItsKey) {
    // A value of its own for every key, none of them the default.
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const app::IniStore ini = settings();
    int i = 0;
    std::map<QString, QString> before;
    for (const app::settings::Key& k : app::settings::keys()) {
        if (k.control.isEmpty())
            continue;
        QString v;
        if (k.control == u"comboFont")
            v = families.last();
        else if (k.type == app::settings::Type::Integer)
            v = QString::number(k.hasRange() && k.max != k.defaultInteger() ? k.max : k.min);
        else
            v = QStringLiteral("e%1").arg(++i);
        before[k.control] = v;
        ASSERT_TRUE(ini.IniSetStringValue(k.section, k.name, v));
    }
    auto& w = connected();
    auto* page = openPage(w);
    ASSERT_TRUE(page);
    EXPECT_EQ(w.PageControl1()->tabText(0), "Seaded");
    for (const app::settings::Key& k : app::settings::keys()) {
        if (k.control.isEmpty())
            continue;
        QWidget* c = control<QWidget>(page, k.control);
        const QString v = before[k.control];
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            EXPECT_EQ(e->text(), v) << k.control.toStdString();
            if (k.maxLength) {
                EXPECT_EQ(e->maxLength(), k.maxLength) << k.control.toStdString();
            }
        } else if (auto* b = qobject_cast<QCheckBox*>(c)) {
            EXPECT_EQ(b->isChecked(), v == u"1") << k.control.toStdString();
        } else if (auto* box = qobject_cast<QComboBox*>(c)) {
            if (k.type == app::settings::Type::Integer)
                EXPECT_EQ(box->currentIndex(), v.toInt() - k.min) << k.control.toStdString();
            else
                EXPECT_EQ(box->currentText(), v);
        } else {
            ADD_FAILURE() << k.control.toStdString() << " is not an edit, list or check box";
        }
    }

    // Every control changed, then saved.
    std::map<QString, QString> after;
    for (const app::settings::Key& k : app::settings::keys()) {
        if (k.control.isEmpty())
            continue;
        QWidget* c = page->findChild<QWidget*>(k.control);
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            e->setText(QStringLiteral("u%1").arg(++i));
            after[k.control] = e->text();
        } else if (auto* b = qobject_cast<QCheckBox*>(c)) {
            b->setChecked(!b->isChecked());
            after[k.control] = b->isChecked() ? "1" : "0";
        } else if (auto* box = qobject_cast<QComboBox*>(c)) {
            box->setCurrentIndex(k.control == u"comboFont" ? box->findText(families.first()) : 0);
            after[k.control] = k.type == app::settings::Type::Integer ? QString::number(k.min)
                                                                      : box->currentText();
        }
    }
    save(page);
    EXPECT_FALSE(isOpen(w, page));
    EXPECT_TRUE(w.prompts().shown().isEmpty());
    for (const app::settings::Key& k : app::settings::keys()) {
        if (!k.control.isEmpty()) {
            EXPECT_EQ(ini.IniGetStringValue(k.section, k.name, "-"), after[k.control])
                << k.control.toStdString();
        }
    }
    // The cached copies and the scanner sets follow at once.
    EXPECT_EQ(w.KuupNr(), 1);
    EXPECT_EQ(w.env().nimekirjapikkus(), 51);
    EXPECT_EQ(w.env().nimekirjapikkus2(), 8);
    EXPECT_EQ(w.scanSeaded().set1.prefix, after["txtScanEesA"]);
    EXPECT_EQ(w.scanSeaded().set2.find[2], after["txtScanE3B"]);
}

TEST_F(SettingsPage, AScannerConversionOfBlanksIsKeptAsTyped) {
    auto& w = connected();
    auto* page = openPage(w);
    ASSERT_TRUE(page);
    // Blanks out, and a prefix that ends in one.
    control<QLineEdit>(page, "txtScanE1A")->setText(" ");
    control<QLineEdit>(page, "txtScanE1AA")->setText("");
    control<QLineEdit>(page, "txtScanEesA")->setText("NR ");
    save(page);
    ASSERT_FALSE(isOpen(w, page));
    EXPECT_EQ(w.ScanMuuda("12 34", 1), "NR 1234");
    page = openPage(w);
    EXPECT_EQ(control<QLineEdit>(page, "txtScanE1A")->text(), " ");
    EXPECT_EQ(control<QLineEdit>(page, "txtScanEesA")->text(), "NR ");
}

TEST_F(SettingsPage, OutOfRangeValuesShowTheirDefaultAndTheFontStaysAsStored) {
    const app::IniStore ini = settings();
    ini.IniSetStringValue("Yldine", "Listid", "9");
    ini.IniSetStringValue("Yldine", "KommPikk", "0");
    ini.IniSetStringValue("Yldine", "Valik", "abc");
    ini.IniSetStringValue("Aruanne", "FontSuurus", "40");
    ini.IniSetStringValue("Aruanne", "Font", missingFont());
    auto& w = connected();
    auto* page = openPage(w);
    EXPECT_EQ(control<QComboBox>(page, "ComboBox1")->currentText(), "100");
    EXPECT_EQ(control<QComboBox>(page, "ComboBox2")->currentText(), "14");
    EXPECT_EQ(control<QComboBox>(page, "ComboBox3")->currentText(), "25");
    EXPECT_EQ(control<QComboBox>(page, "comboSuurus")->currentText(), "12");
    EXPECT_EQ(control<QComboBox>(page, "ComboBox2")->maxVisibleItems(), 14);
    EXPECT_EQ(control<QComboBox>(page, "comboFont")->currentText(), missingFont());
    // The sample shows the font's name in its size.
    control<QTabWidget>(page, "PageControlSeaded")->setCurrentIndex(2);
    auto* sample = control<QLabel>(page, "lblNaidis");
    EXPECT_EQ(sample->text(), missingFont());
    control<QComboBox>(page, "comboSuurus")->setCurrentIndex(11);
    EXPECT_EQ(sample->font().pointSize(), 20);

    // Saved untouched: the font is still the stored one, not some installed one.
    control<QComboBox>(page, "comboSuurus")->setCurrentIndex(3);
    save(page);
    EXPECT_FALSE(isOpen(w, page));
    EXPECT_EQ(ini.IniGetStringValue("Aruanne", "Font", "-"), missingFont());
    EXPECT_EQ(ini.IniGetStringValue("Aruanne", "FontSuurus", "-"), "12");
}

TEST_F(SettingsPage, TheOrganisationNameIsCheckedAndWrittenOnlyWhenChanged) {
    auto& w = connected("Vana Firma");
    auto* page = openPage(w);
    auto* name = control<QLineEdit>(page, "txtEttevote");
    EXPECT_EQ(name->text(), "Vana Firma");
    EXPECT_EQ(name->maxLength(), 150);
    control<QLineEdit>(page, "txtValuuta")->setText("EUR");

    // Too short: nothing is written anywhere, the page stays with what was typed.
    name->setText("  Abc  ");
    const QByteArray ini = digest(settings().path());
    save(page);
    EXPECT_EQ(w.prompts().shownTexts(), QStringList{"Ettevõtte nimi on liiga lühike!"});
    EXPECT_TRUE(isOpen(w, page));
    EXPECT_EQ(digest(settings().path()), ini);
    EXPECT_EQ(registerName(w), "Vana Firma");
    EXPECT_EQ(control<QLineEdit>(page, "txtValuuta")->text(), "EUR");

    // Four letters are enough here; a quote is stored as typed.
    name->setText(" O'Neil Grupp ");
    w.forwardCommand(11); // "Tegevused" › "Salvesta"
    EXPECT_FALSE(isOpen(w, page));
    EXPECT_EQ(registerName(w), "O'Neil Grupp");
    EXPECT_EQ(settings().IniGetStringValue("Andmebaas", "Ettevote", ""), "O'Neil Grupp");
    EXPECT_EQ(settings().IniGetStringValue("Yldine", "Valuuta", ""), "EUR");
}

TEST_F(SettingsPage, AFailedWriteIsToldAndTheRegisterKeepsItsName) {
    auto& w = connected("Vana Firma");
    auto* page = openPage(w);
    // The settings file cannot be replaced (a folder took its name).
    QFile::remove(settings().path());
    ASSERT_TRUE(QDir().mkpath(settings().path()));
    control<QLineEdit>(page, "txtEttevote")->setText("Uus Firma");
    save(page);
    ASSERT_EQ(w.prompts().shown().size(), 1);
    EXPECT_TRUE(w.prompts().shown()[0].text.startsWith("Seadeid ei õnnestunud salvestada."));
    EXPECT_TRUE(isOpen(w, page));
    EXPECT_EQ(registerName(w), "Vana Firma");
}

TEST_F(SettingsPage, ACommitThatFailsTakesBackTheSettingsFile) {
    auto& w = connected("Vana Firma");
    auto* page = openPage(w);
    settings().IniSetStringValue("Yldine", "Valuuta", "EEK");
    QFile file(settings().path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The commit itself fails. A file: a second program reads the register, so the commit cannot
    // get its lock ("Loobu"). A server (whose readers never stop a commit): a check deferred to
    // the commit refuses it.
    w.connection().database().setBusyTimeout(50);
    db::Database other;
    ASSERT_TRUE(other.open(m_path, db::Database::OpenMode::ReadWrite));
    if (test::onServer()) {
        other.executeNative("CREATE FUNCTION kinni() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN "
                            "RAISE EXCEPTION 'kinni'; END$$; CREATE CONSTRAINT TRIGGER kinni "
                            "AFTER UPDATE ON PV_Ettevote DEFERRABLE INITIALLY DEFERRED FOR EACH "
                            "ROW EXECUTE FUNCTION kinni()");
    } else {
        other.execute("BEGIN");
        other.execute("SELECT Count(*) FROM PV_Ettevote");
    }
    control<QLineEdit>(page, "txtEttevote")->setText("Uus Firma");
    control<QLineEdit>(page, "txtValuuta")->setText("EUR");
    save(page);
    other.rollback();
    ASSERT_FALSE(w.prompts().shown().isEmpty());
    EXPECT_TRUE(w.prompts().shown().last().text.contains(test::onServer() ? QString("kinni")
                                                                          : db::busyMessage()))
        << qPrintable(w.prompts().shown().last().text);
    EXPECT_TRUE(isOpen(w, page));
    EXPECT_EQ(registerName(w), "Vana Firma");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(SettingsPage, AReadOnlyRegisterStillSavesTheSettings) {
    const QString path = test::readOnlyRegister(makeRegister("plaat.kvx", "Arhiiv"));
    settings().IniSetIntegerValue("Yldine", "Riistvara", 0);
    auto& w = window({path});
    w.setMakeWritable([](const QString&) { return false; });
    app::registerPages(w);
    w.start();
    ASSERT_TRUE(w.isReadOnly());
    w.prompts().clearShown();
    auto* page = openPage(w);
    control<QComboBox>(page, "comboKuup")->setCurrentIndex(2);
    save(page);
    EXPECT_TRUE(w.prompts().shown().isEmpty());
    EXPECT_FALSE(isOpen(w, page));
    EXPECT_EQ(settings().IniGetIntegerValue("Yldine", "KuupFormat", 0), 3);
}

TEST_F(SettingsPage, TheDateFormatReachesPagesOpenedAfterwards) {
    auto& w = connected();
    w.Kasklus("INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
              "VALUES (1, 'Aastalõpp', 20130201, 0, ' ', ' ')");
    auto* before = static_cast<registers::TframeSeade*>(w.UusLeht(22, 0));
    auto* page = openPage(w);
    control<QComboBox>(page, "comboKuup")->setCurrentIndex(2); // "aasta-kuu-päev"
    save(page);
    EXPECT_EQ(settings().IniGetIntegerValue("Yldine", "KuupFormat", 0), 3);
    auto* after = static_cast<registers::TframeSeade*>(w.UusLeht(22, 0));
    auto cells = [](registers::TframeSeade* list) {
        QStringList out;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            out << list->model()->index(0, c).data().toString();
        return out;
    };
    EXPECT_TRUE(cells(after).contains("2013-02-01")) << cells(after).join('|').toStdString();
    EXPECT_TRUE(cells(before).contains("01.02.2013")); // an open page keeps what it built
}

TEST_F(SettingsPage, TheAttachmentFolderIsChosenInTheFolderBrowser) {
    auto& w = connected();
    auto* page = openPage(w);
    auto* folder = control<QLineEdit>(page, "txtFailid");
    EXPECT_TRUE(folder->isReadOnly());
    w.prompts().fileNext(m_files.path());
    control<QPushButton>(page, "btnVali")->click();
    EXPECT_EQ(folder->text(), m_files.path());
    // The label acts as the button does; cancelling keeps the folder.
    w.prompts().fileNext(QString());
    auto* label = control<QLabel>(page, "lblFailid");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                        label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(folder->text(), m_files.path());
    const auto shown = w.prompts().shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, Kind::FolderDialog);
    EXPECT_EQ(shown[0].caption, "Vali kataloog");
    EXPECT_EQ(shown[1].text, m_files.path()); // starts at the current folder
}

TEST_F(SettingsPage, EnterMovesOnAndSulgeSavesNothing) {
    auto& w = connected();
    w.show();
    QApplication::setActiveWindow(&w);
    auto* page = openPage(w);
    auto* name = control<QLineEdit>(page, "txtEttevote");
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 2000));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(page, "comboKuup"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(page, "txtFailid"));

    name->setText("Hoopis Teine");
    const QByteArray ini = digest(settings().path());
    control<QPushButton>(page, "btnSulge")->click();
    EXPECT_FALSE(isOpen(w, page));
    EXPECT_EQ(digest(settings().path()), ini);
    EXPECT_EQ(registerName(w), "Test OÜ");
    // Without a register there is no settings page.
    w.close();
    auto& closed = withPages({});
    EXPECT_FALSE(closed.action("Programmiseaded1")->isEnabled());
}

TEST_F(SettingsPage, TheLanguageRowSpeaksTheInterfaceLanguageAndTellsWhenItTakesEffect) {
    const QString programDir = qEnvironmentVariable("PALVIK_TEST_BIN");
    const auto forgetLanguage = [] {
        test::removeTranslators();
        app::setInterfaceLanguage(app::Language::Estonian);
    };
    const struct {
        app::Language language;
        const char* ts; // "" for the sources' own Estonian
    } cases[] = {{app::Language::Estonian, ""},
                 {app::Language::English, "palvik_en.ts"},
                 {app::Language::Russian, "palvik_ru.ts"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ts);
        forgetLanguage();
        ASSERT_TRUE(app::useLanguage(c.language, programDir)) << programDir.toStdString();
        const test::TsFile ts =
            *c.ts ? test::readTs(QDir(PALVIK_TS_DIR).filePath(c.ts)) : test::TsFile{};
        const auto tr = [&ts](const QString& estonian) {
            return test::translationOf(ts, estonian);
        };
        auto& w = connected();
        w.resize(1024, 768);
        w.show();
        auto* page = openPage(w);
        ASSERT_TRUE(page);
        QApplication::processEvents(); // the page's layout
        auto* keel = control<QComboBox>(page, "comboKeel");
        auto* takesEffect = control<QLabel>(page, "lblKeel");
        ASSERT_TRUE(keel && takesEffect);
        QStringList items;
        for (int i = 0; i < keel->count(); ++i)
            items << keel->itemText(i);
        // The languages by their own names, the desktop's in the interface's.
        EXPECT_EQ(items, (QStringList{"eesti", "English", "русский", tr("süsteemi keel")}));
        EXPECT_EQ(takesEffect->text(), tr("Muudatus jõustub programmi järgmisel käivitamisel."));
        QWidget* general = keel->parentWidget();
        QList<QLabel*> captions;
        for (QLabel* l : general->findChildren<QLabel*>())
            if (l->text() == tr("Keel"))
                captions << l;
        ASSERT_EQ(captions.size(), 1);
        if (*c.ts) {
            QList<test::ShownText> shown;
            for (QWidget* row : {static_cast<QWidget*>(keel), static_cast<QWidget*>(takesEffect),
                                 static_cast<QWidget*>(captions.first())})
                shown << test::shownTexts(row);
            const QStringList estonian = test::estonianTexts(shown, {ts});
            EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
        }
        const QStringList clipped = test::clippedTexts(general);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
        w.close();
    }
    forgetLanguage();
}
