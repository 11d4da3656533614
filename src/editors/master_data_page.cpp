#include "master_data_page.h"

#include "TframeNupud2.h"
#include "TfrmMain.h"
#include "assets_of.h"
#include "database.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace palvik::editors {
namespace {

constexpr int kLinkRowHeight = 18;

template <typename W> W* named(W* widget, const QString& name, const QString& hint) {
    widget->setObjectName(name);
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
    return widget;
}

} // namespace

LinkLabel::LinkLabel(app::TfrmMain& main, const QString& text, const QString& hint,
                     std::function<void()> clicked, QWidget* parent)
    : QLabel(text, parent), m_main(main), m_clicked(std::move(clicked)) {
    setToolTip(hint);
    setStatusTip(hint);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    if (isEnabled())
        m_main.SinineLink(true, this);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    m_main.SinineLink(false, this);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        isEnabled() && m_clicked) {
        // The click may close or cover this page: the look is reset first.
        m_main.SinineLink(false, this);
        m_clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::changeEvent(event);
}

LinkList::LinkList(app::TfrmMain& main, QLabel* caption, QWidget* parent)
    : QScrollArea(parent), m_main(main), m_caption(caption), m_rows(new QWidget) {
    setObjectName(QStringLiteral("linkList"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addStretch();
    setWidget(m_rows);
    m_caption->hide();
    hide();
}

void LinkList::setLinks(const std::vector<RecordLink>& links, const QString& hint,
                        const std::function<void(qint64)>& open) {
    qDeleteAll(this->links());
    auto* rows = static_cast<QVBoxLayout*>(m_rows->layout());
    for (const RecordLink& link : links) {
        const qint64 id = link.id;
        auto* label = new LinkLabel(
            m_main, link.text, hint.arg(link.text), [open, id] { open(id); }, m_rows);
        label->setFixedHeight(kLinkRowHeight);
        rows->insertWidget(rows->count() - 1, label);
    }
    m_caption->setVisible(!links.empty());
    setVisible(!links.empty());
}

QList<LinkLabel*> LinkList::links() const {
    QList<LinkLabel*> out;
    for (QObject* child : m_rows->children())
        if (auto* label = qobject_cast<LinkLabel*>(child))
            out << label;
    return out;
}

MasterDataPage::MasterDataPage(app::TfrmMain& main, const QString& name)
    : QWidget(nullptr), m_main(main) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new registers::TframeNupud2(main, this);
    m_strip->btnPrindi()->hide();
    m_strip->offerChanges();
    // A register opened read-only takes no save.
    m_strip->btnSalvesta()->setEnabled(!main.isReadOnly());
    connect(m_strip->btnSalvesta(), &QPushButton::clicked, this, &MasterDataPage::btnSalvestaClick);
    layout->addWidget(m_strip);

    auto* body = new QWidget(this);
    m_form = new QGridLayout(body);
    m_form->setContentsMargins(10, 10, 10, 10);
    m_form->setHorizontalSpacing(8);
    m_form->setVerticalSpacing(6);
    m_form->setColumnStretch(3, 1); // the controls keep their widths at the left
    layout->addWidget(body, 1);

    m_kirje = new QLineEdit(this);
    m_kirje->setObjectName(QStringLiteral("txtKirje"));
    m_kirje->hide();
}

void MasterDataPage::start(qint64 number) {
    setRecordNumber(number);
    bool shown = false;
    bool failed = true; // an engine error has been shown already
    m_main.guarded([&] {
        shown = Alusta(number);
        failed = false;
    });
    if (shown)
        return;
    if (failed)
        m_main.closePage(this);
    else
        m_main.closeGoneEditor(this);
}

qint64 MasterDataPage::recordNumber() const {
    return m_kirje->text().toLongLong();
}

void MasterDataPage::setRecordNumber(qint64 number) {
    m_kirje->setText(QString::number(number));
}

void MasterDataPage::showCaption(const QString& text) {
    if (isExisting())
        m_main.setPageCaption(this, text);
}

QLineEdit* MasterDataPage::addEdit(int row, const QString& caption, const QString& name,
                                   const QString& hint, int maxLength) {
    return addEdit(row, new QLabel(caption, this), name, hint, maxLength);
}

QLineEdit* MasterDataPage::addEdit(int row, QLabel* caption, const QString& name,
                                   const QString& hint, int maxLength) {
    auto* edit = named(new QLineEdit(this), name, hint);
    edit->setMaxLength(maxLength);
    edit->setFixedWidth(320);
    caption->setBuddy(edit);
    m_form->addWidget(caption, row, 0);
    m_form->addWidget(edit, row, 1, 1, 2);
    return edit;
}

QCheckBox* MasterDataPage::addCheck(const QString& name, const QString& caption,
                                    const QString& hint) {
    return named(new QCheckBox(caption, this), name, hint);
}

QPushButton* MasterDataPage::addButton(const QString& name, const QString& caption,
                                       const QString& hint) {
    auto* button = named(new QPushButton(caption, this), name, hint);
    button->setAutoDefault(false);
    return button;
}

LinkLabel* MasterDataPage::pickerLabel(const QString& caption, int number, const QString& hint) {
    return new LinkLabel(
        m_main, caption, hint, [this, number] { m_main.Valikuaken(number); }, this);
}

LinkList* MasterDataPage::addLinks(int row, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("lblAsu"));
    auto* links = new LinkList(m_main, label, this);
    m_form->addWidget(label, row, 1);
    m_form->addWidget(links, row + 1, 1, 1, 2);
    m_form->setRowStretch(row + 1, 1);
    return links;
}

void MasterDataPage::followName(QLineEdit* name, QWidget* assetsButton) {
    connect(name, &QLineEdit::textEdited, this, [this, assetsButton](const QString& text) {
        assetsButton->hide();
        showCaption(text);
    });
}

void MasterDataPage::showAssets(registers::AssetsOf kind, const QString& name) {
    m_main.guarded([&] { registers::showAssetsOf(m_main, kind, name); });
}

void MasterDataPage::keyPressEvent(QKeyEvent* event) {
    // Enter moves on: edits, lists and boxes pass it up to the page.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MasterDataPage::btnSalvestaClick() {
    if (!m_strip->btnSalvesta()->isEnabled())
        return;
    beforeSave();
    QWidget* name = control(Field::Name);
    name->setFocus();
    SaveResult result;
    bool done = false;
    try {
        result = save();
        done = true;
    } catch (const db::BusyCancelled&) {
        // The user chose to stop waiting for the register: already told.
    } catch (const db::DbError& e) {
        m_main.prompts().error(e.message());
    } catch (const std::exception& e) {
        m_main.prompts().error(QString::fromUtf8(e.what()));
    }
    if (!done) {
        name->setFocus();
        return;
    }
    if (!result.saved()) {
        m_main.saveRefused(this, result.message);
        refusedOn(result.field);
        control(result.field)->setFocus();
        return;
    }
    for (int tag : result.refreshTags)
        m_main.TeataMuutusest(tag);
    m_main.setSavedId(static_cast<int>(result.id));
    m_main.closePage(this);
}

} // namespace palvik::editors
