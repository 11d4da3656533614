#include "TfrmUusAndmebaas.h"

#include "TfrmMain.h"
#include "TfrmVahetaParooli.h"
#include "dialog_parts.h"
#include "maintenance.h"
#include "schema.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace palvik::app {

TfrmUusAndmebaas::TfrmUusAndmebaas(TfrmMain& main, db::WriteFunction write)
    : QDialog(&main), m_main(main), m_write(write) {
    setObjectName(QStringLiteral("frmUusAndmebaas"));
    setWindowTitle(tr("Uus andmebaas"));
    auto* grid = new QGridLayout(this);

    txtKataloog = new QLineEdit(QDir::toNativeSeparators(main.env().dataDir()), this);
    txtKataloog->setObjectName(QStringLiteral("txtKataloog"));
    txtKataloog->setReadOnly(true);
    txtKataloog->setMinimumWidth(320);
    auto* btnKataloog = new QToolButton(this);
    btnKataloog->setObjectName(QStringLiteral("btnKataloog"));
    btnKataloog->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnKataloog->setToolTip(tr("Vali kataloog"));
    btnKataloog->setStatusTip(tr("Vali kataloog"));
    connect(btnKataloog, &QToolButton::clicked, this, &TfrmUusAndmebaas::btnKataloogClick);

    txtNimi = new QLineEdit(QStringLiteral("Andmebaas"), this);
    txtNimi->setObjectName(QStringLiteral("txtNimi"));
    txtNimi->setMaxLength(50);
    const QString hint = tr("Andmebaasi faili laiendit (.kvx) ei pea fili nimesse kirjutama");
    txtNimi->setToolTip(hint);
    auto* extension = new QLabel(QStringLiteral(".kvx"), this);
    extension->setToolTip(hint);

    txtOmaNimi = new QLineEdit(this);
    txtOmaNimi->setObjectName(QStringLiteral("txtOmaNimi"));
    txtOmaNimi->setMaxLength(
        db::textLength(QStringLiteral("PV_Ettevote"), QStringLiteral("Ettevote")));

    const std::pair<const char*, QLineEdit*> rows[] = {
        {QT_TRANSLATE_NOOP("palvik::app::TfrmUusAndmebaas", "Andmebaasi asukoht (kataloog)"),
         txtKataloog},
        {QT_TRANSLATE_NOOP("palvik::app::TfrmUusAndmebaas", "Andmebaasi faili nimi"), txtNimi},
        {QT_TRANSLATE_NOOP("palvik::app::TfrmUusAndmebaas", "Ettevõtte nimi"), txtOmaNimi}};
    int r = 0;
    for (const auto& [caption, edit] : rows) {
        auto* label = new QLabel(tr(caption), this);
        label->setBuddy(edit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        ++r;
    }
    grid->addWidget(btnKataloog, 0, 2);
    grid->addWidget(extension, 1, 2);

    QPushButton* ok = okButton(this);
    QPushButton* cancel = cancelButton(this);
    connect(ok, &QPushButton::clicked, this, &TfrmUusAndmebaas::btnEdasiClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addLayout(buttonRow(ok, cancel), r, 0, 1, 3);
    setTabOrder(txtKataloog, btnKataloog);
    setTabOrder(btnKataloog, txtNimi);
    setTabOrder(txtNimi, txtOmaNimi);
    setTabOrder(txtOmaNimi, ok);
    setTabOrder(ok, cancel);
    enterMovesOn(this);
    setFixedSize(sizeHint());
    txtNimi->setFocus();
}

void TfrmUusAndmebaas::btnKataloogClick() {
    const QString folder = m_main.prompts().chooseFolder(tr("Vali kataloog"), txtKataloog->text());
    if (!folder.isEmpty())
        txtKataloog->setText(QDir::toNativeSeparators(folder));
}

void TfrmUusAndmebaas::btnEdasiClick() {
    const QString folder = QDir::fromNativeSeparators(txtKataloog->text().trimmed());
    const db::NewRegisterCheck check =
        db::checkNewRegister(folder, txtNimi->text(), txtOmaNimi->text());
    if (!check.completedName.isEmpty())
        txtNimi->setText(check.completedName);
    if (!check.message.isEmpty()) {
        m_main.Teade(check.message);
        return;
    }
    loo(QDir(folder).filePath(check.completedName));
}

void TfrmUusAndmebaas::loo(const QString& target) {
    const auto copy = [this](const QString& source, const QString& to) {
        return m_main.Kopeeri(source, to, m_write);
    };
    db::CreateOutcome outcome;
    try {
        outcome = db::createFromTemplates(m_main.PrKataloog(), target, txtOmaNimi->text().trimmed(),
                                          copy);
    } catch (const db::BusyCancelled&) {
        return;
    } catch (const db::DbError& e) {
        // The half-made file is gone; everything typed stays for another try.
        m_main.prompts().error(e.message());
        return;
    } catch (const db::FileError& e) {
        m_main.prompts().error(e.message());
        return;
    }
    if (!outcome.created) {
        if (!outcome.message.isEmpty())
            m_main.Teade(outcome.message);
        // No template could be read: nothing more to try here.
        if (outcome.noUsableTemplate)
            reject();
        return;
    }
    {
        // A login password at once, before anyone else opens the register.
        db::Connection fresh;
        if (fresh.Yhenda(target)) {
            TfrmVahetaParooli password(this, fresh, m_main.prompts(), true);
            m_main.prompts().exec(password);
        }
    }
    m_created = true;
    m_path = target;
    m_main.TeadeInfo(tr("Andmebaas on loodud!"));
    accept();
}

} // namespace palvik::app
