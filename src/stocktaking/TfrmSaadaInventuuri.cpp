#include "TfrmSaadaInventuuri.h"

#include "TframeSeade.h"
#include "TfrmMain.h"
#include "list_model.h"
#include "send_assets.h"
#include "long_work.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace palvik::stocktaking {
namespace {

const QString kNoneOpen = QStringLiteral("Ühtegi pooleliolevat inventuuri ei leitud!");

bool anyOpen(app::TfrmMain& main) {
    bool open = false;
    bool asked = false;
    main.guarded([&] {
        open = hasOpenStocktaking(main.connection());
        asked = true;
    });
    if (asked && !open)
        main.Teade(kNoneOpen);
    return open;
}

} // namespace

TfrmSaadaInventuuri::TfrmSaadaInventuuri(app::TfrmMain& main, const QString& idQuery,
                                         qint64 assetId)
    : QDialog(&main, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_main(main) {
    setObjectName(QStringLiteral("frmSaadaInventuuri"));
    setWindowTitle(QStringLiteral("Saada inventuuri"));
    auto* layout = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("Inventuuride nimekiri"));
    layout->addWidget(ListBox1, 1);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->hide();
    paring = new QLineEdit(idQuery, this);
    paring->setObjectName(QStringLiteral("paring"));
    paring->setProperty("Tag", assetId);
    paring->hide();

    m_all = new QRadioButton(QStringLiteral("Kõik kirjed"), this);
    m_all->setObjectName(QStringLiteral("RadioButton1"));
    m_chosen = new QRadioButton(QStringLiteral("Valitud kirje"), this);
    m_chosen->setObjectName(QStringLiteral("RadioButton2"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_all);
    group->addButton(m_chosen);
    // Tab reaches the ticked one only; the arrow keys move between them.
    connect(group, &QButtonGroup::buttonToggled, this, [](QAbstractButton* b, bool checked) {
        b->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    m_all->setFocusPolicy(Qt::ClickFocus);
    m_chosen->setChecked(true);
    m_all->setEnabled(!idQuery.isEmpty());
    layout->addWidget(m_all);
    layout->addWidget(m_chosen);

    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    auto* loobu = new QPushButton(QStringLiteral("Loobu"), this);
    loobu->setObjectName(QStringLiteral("btnLoobu"));
    for (QPushButton* b : {m_ok, loobu}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TfrmSaadaInventuuri::btnOKClick);
    connect(loobu, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(ListBox1, m_all);
    setTabOrder(m_all, m_chosen);
    setTabOrder(m_chosen, m_ok);
    setTabOrder(m_ok, loobu);
    // The buttons are no default ones (Enter in the list sends), so Enter on them is taken here.
    for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(m_all),
                       static_cast<QWidget*>(m_chosen), static_cast<QWidget*>(m_ok),
                       static_cast<QWidget*>(loobu)})
        w->installEventFilter(this);
    resize(420, 260);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TfrmSaadaInventuuri::fill() {
    ListBox1->clear();
    ComboBox1->clear();
    for (const OpenStocktaking& s : openStocktakings(m_main.connection(), m_main.KuupNr())) {
        ListBox1->addItem(s.text);
        ComboBox1->addItem(QString::number(s.id));
    }
    if (ListBox1->count() == 0)
        return false;
    ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
    return true;
}

bool TfrmSaadaInventuuri::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched->objectName() == QLatin1String("btnLoobu"))
                reject();
            else
                btnOKClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSaadaInventuuri::btnOKClick() {
    const int row = ListBox1->currentRow();
    if (row < 0 || row >= ComboBox1->count())
        return;
    const bool all = m_all->isChecked();
    if (!m_main.TeadeKys(
            QStringLiteral("Kas saata ") +
                (all ? QStringLiteral("nimekirjas olev") : QStringLiteral("väljavalitud")) +
                QStringLiteral(" vara inventuuri?"),
            QStringLiteral("Inventuur"), false))
        return;
    const qint64 stocktaking = ComboBox1->itemText(row).toLongLong();
    AssetsToSend what;
    if (all)
        what.idQuery = paring->text();
    else
        what.assetId = paring->property("Tag").toLongLong();
    m_main.guarded([&] {
        app::LongWork wait(this, m_main.connection().database(),
                           QStringLiteral("Vara lisamine inventuuri..."));
        SendProgress progress;
        if (all) {
            progress.started = [&](int count) { wait.setCount(count); };
            progress.progress = [&](int index) { wait.step(index); };
        }
        const SendOutcome out = sendToStocktaking(m_main.connection(), stocktaking, what, progress);
        wait.close();
        if (!out.stop.isEmpty()) {
            m_main.Teade(out.stop);
            if (!fill())
                reject();
            return;
        }
        m_main.TeadeInfo(sendSummary(out));
        if (out.added > 0) {
            m_main.TeataMuutusest(10);
            m_main.TeataMuutusest(22);
        }
        accept();
    });
}

void sendFromList(app::TfrmMain& main, QWidget* assetList) {
    auto* list = qobject_cast<registers::TframeSeade*>(assetList);
    if (!list)
        return;
    if (list->model()->rowCount() == 0 || list->currentId() <= 0) {
        main.Teade(QStringLiteral("Vali enne vara mida inventuuri saata!"));
        return;
    }
    if (!anyOpen(main))
        return;
    TfrmSaadaInventuuri dialog(main, list->txtParing(), list->currentId());
    bool filled = false;
    main.guarded([&] { filled = dialog.fill(); });
    if (filled)
        main.prompts().exec(dialog);
    list->DBGrid1()->setFocus();
    list->refreshIfOutOfDate();
}

void sendAsset(app::TfrmMain& main, qint64 assetId) {
    if (!anyOpen(main))
        return;
    TfrmSaadaInventuuri dialog(main, QString(), assetId);
    bool filled = false;
    main.guarded([&] { filled = dialog.fill(); });
    if (filled)
        main.prompts().exec(dialog);
}

} // namespace palvik::stocktaking
