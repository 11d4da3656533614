#include "TfrmOtsiInventuurist.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace palvik::stocktaking {

TfrmOtsiInventuurist::TfrmOtsiInventuurist(QWidget* parent, const QStringList& titles,
                                           const QString& word, int scope, bool hasHit)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmOtsiInventuurist"));
    setWindowTitle(tr("Otsi riistvara"));
    auto* layout = new QGridLayout(this);
    comboHulk = new QComboBox(this);
    comboHulk->setObjectName(QStringLiteral("comboHulk"));
    comboHulk->addItem(tr("Kõik"));
    comboHulk->addItems(titles);
    comboHulk->setCurrentIndex(std::clamp(scope, 0, comboHulk->count() - 1));
    txtOtsi = new QLineEdit(word, this);
    txtOtsi->setObjectName(QStringLiteral("txtOtsi"));
    txtOtsi->setMinimumWidth(220);
    auto* hulk = new QLabel(tr("Otsi hulgast"), this);
    hulk->setBuddy(comboHulk);
    auto* sona = new QLabel(tr("Otsisõna"), this);
    sona->setBuddy(txtOtsi);
    layout->addWidget(hulk, 0, 0);
    layout->addWidget(comboHulk, 0, 1);
    layout->addWidget(sona, 1, 0);
    layout->addWidget(txtOtsi, 1, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption, Choice choice) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, choice] { finish(choice); });
        return b;
    };
    button("btnOtsi", tr("Otsi"), Choice::Search);
    button("btnEdasi", tr("Edasi"), Choice::Forward)->setEnabled(hasHit);
    button("btnTagasi", tr("Tagasi"), Choice::Backward)->setEnabled(hasHit);
    button("btnLoobu", tr("Loobu"), Choice::Cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    comboHulk->installEventFilter(this);
    txtOtsi->installEventFilter(this);
    txtOtsi->setFocus();
}

QString TfrmOtsiInventuurist::word() const {
    return txtOtsi->text();
}

int TfrmOtsiInventuurist::scope() const {
    return comboHulk->currentIndex();
}

int TfrmOtsiInventuurist::direction() const {
    switch (m_choice) {
    case Choice::Forward:
        return 1;
    case Choice::Backward:
        return 2;
    default:
        return 0;
    }
}

void TfrmOtsiInventuurist::finish(Choice choice) {
    m_choice = choice;
    if (choice == Choice::Cancel)
        reject();
    else
        accept();
}

bool TfrmOtsiInventuurist::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtOtsi)
                finish(Choice::Search);
            else if (!comboHulk->view()->isVisible())
                focusNextChild();
            else
                return false;
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace palvik::stocktaking
