// The asset editor's general tab: class, maker, model, numbers, purchase data and warranty.
#include "TframeSeade2.h"

#include "TfrmMain.h"
#include "asset_inputs.h"
#include "asset_load.h"
#include "asset_widgets.h"
#include "checked_date_edit.h"
#include "encodings.h"
#include "schema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>

namespace palvik::editors {
namespace {

constexpr int kLabelX = 12;
constexpr int kInputX = 130;
constexpr int kInputWidth = 290;
// Rows start 32 apart, which leaves a gap of 8 between inputs.
constexpr int kRowHeight = 24;
// The scanner boxes and duplicate warnings, from the inputs' left edge.
constexpr int kScanOffset = 288;
// The place of the scanner boxes while a duplicate warning stands at kScanOffset; the difference,
// less 4, is the warning's least width.
constexpr int kScanOffsetShifted = 350;
constexpr int kDateWidth = 150;
constexpr int kScanBoxWidth = 140;

// Row 0 starts at 12, row 3 at 108 and row 9 at 300.
int rowY(int row) {
    return 12 + row * 32;
}

// Typed and pasted text both follow the purchase value's key rules. A text with a second
// separator is refused whole: for a key that is the rule's own refusal, and a paste whose extra
// separators were dropped would make a different amount ("1.299,50" → 1,29950).
class MoneyValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit keep its previous text. All other input is rewritten by the
    // filter, which also gets the cursor position to adjust, and then accepted. Whether the result
    // is an amount is decided only on saving.
    State validate(QString& input, int& pos) const override {
        if (input.count(u'.') + input.count(u',') > 1)
            return Invalid;
        input = moneyKeyFilter(input, &pos);
        return Acceptable;
    }
};

// Takes no keyboard focus, so clicking it leaves the cursor in the input. The caller still has to
// place and connect the button.
QToolButton* toolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                        const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    setHint(b, hint);
    return b;
}

} // namespace

// Makes a caption that opens a selection window when used. The window is chosen by the code when
// clicked, and the frame is captured by pointer, so the label must not outlive it.
QLabel* TframeSeade2::picker(QWidget* parent, const QString& caption, const QString& hint, int code,
                             std::function<bool()> allowed) {
    QLabel* label = linkLabel(
        parent, caption, hint,
        [this, code] {
            // Codes 23 to 30 have their own window: the two dates of this tab use 23 and 24, while
            // the lists with 35 to 39 take the other branch.
            if (code >= 23 && code <= 30)
                m_main.Valikuaken2(code);
            else
                m_main.Valikuaken(code);
        },
        std::move(allowed));
    label->setProperty("Tag", code);
    return label;
}

registers::CheckedDateEdit* TframeSeade2::datePicker(QWidget* parent, const char* name) {
    auto* d = new registers::CheckedDateEdit(m_main.KuupNr(), parent);
    d->setObjectName(QLatin1String(name));
    d->setMinimumWidth(kDateWidth);
    return d;
}

// Creates the widgets, places them by fixed coordinates and connects them, but loads no asset:
// TabYldShow fills them. The tab has no parent yet, so the caller takes it over; everything inside
// belongs to the tab.
QWidget* TframeSeade2::buildGeneralTab() {
    auto* tab = new QWidget;
    // The index is also the row number, used by plain() and the pickers below. Moving a caption
    // means moving its input too.
    const QString captions[] = {tr("Klass"),        tr("Tootja"),         tr("Mudel"),
                                tr("Inventari nr"), tr("Seerianumber"),   tr("Ostudokument"),
                                tr("Müüja"),        tr("Soetusmaksumus"), tr("Ostu kuupäev"),
                                tr("Garantiiaeg")};
    // The inputs stand right of the widest caption, which another language makes wider.
    int captionWidth = kInputX - kLabelX - 4;
    // A throwaway label on the tab measures each caption in the font it will be drawn with.
    for (const QString& caption : captions)
        captionWidth = std::max(captionWidth, QLabel(caption, tab).sizeHint().width());
    // With short captions this is 12 + 114 + 4 = 130, the planned position. A caption 150 wide
    // moves all inputs to 166.
    const int inputX = kLabelX + captionWidth + 4;
    const int scanX = inputX + kScanOffset;
    auto place = [](QWidget* w, int x, int row, int width) {
        w->setGeometry(x, rowY(row), width, kRowHeight);
    };
    auto label = [&](QLabel* l, int row) { place(l, kLabelX, row, captionWidth); };
    auto plain = [&](int row) { label(new QLabel(captions[row], tab), row); };
    auto combo = [&](const char* name, const QString& hint, const char* column) {
        QComboBox* box = textCombo(tab, name, "PV_Vara", column);
        setHint(box, hint);
        return box;
    };
    auto edit = [&](const char* name, const QString& hint, const char* column) {
        QLineEdit* e = textEdit(tab, name, "PV_Vara", column);
        setHint(e, hint);
        return e;
    };
    auto date = [&](const char* name, const QString& hint) {
        registers::CheckedDateEdit* d = datePicker(tab, name);
        setHint(d, hint);
        return d;
    };
    // Created hidden; checkDuplicate shows it when the number is found in use.
    auto kordub = [&](const char* name, int row) {
        auto* l = new QLabel(tr("KORDUB!"), tab);
        l->setObjectName(QLatin1String(name));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
        setHint(l, tr("Selline number on juba kasutusel!"));
        // As wide as the bold text needs, whatever the font.
        place(l, scanX, row, std::max(kScanOffsetShifted - kScanOffset - 4, l->sizeHint().width()));
        l->hide();
        return l;
    };

    label(picker(tab, captions[0], tr("Vali klass nimekirjast"), 35), 0);
    comboKlass = new QComboBox(tab);
    comboKlass->setObjectName(QStringLiteral("comboKlass"));
    setHint(comboKlass, tr("Seadme klass"));
    // The second box gets no place in the layout. IdCombo ties it to the visible one, and
    // readGeneral takes the class ID and name from that pair.
    auto* ids = new QComboBox(tab);
    ids->setObjectName(QStringLiteral("ComboKlass2"));
    m_klass = std::make_unique<IdCombo>(comboKlass, ids);
    place(comboKlass, inputX, 0, kInputWidth);
    auto* refresh =
        toolButton(tab, "SpeedButton1", QStyle::SP_BrowserReload, tr("Värskenda klassi nimekirja"));
    place(refresh, inputX + kInputWidth + 4, 0, kRowHeight);

    label(picker(tab, captions[1], tr("Vali tootja nimekirjast"), 36), 1);
    comboTootja = combo("comboTootja", tr("Tootja nimi"), "Tootja");
    place(comboTootja, inputX, 1, kInputWidth);
    label(picker(tab, captions[2], tr("Vali mudel nimekirjast"), 37), 2);
    comboMudel = combo("comboMudel", tr("Mudel"), "Mudel");
    place(comboMudel, inputX, 2, kInputWidth);

    plain(3);
    txtInventar = edit("txtInventar", tr("Inventari number"), "Invent_nr");
    txtInventar->setProperty("Tag", 1);
    place(txtInventar, inputX, 3, kInputWidth);
    lblKordub1 = kordub("lblKordub1", 3);
    plain(4);
    txtSeerianr = edit("txtSeerianr", tr("Seerianumber"), "Seeria_nr");
    txtSeerianr->setProperty("Tag", 2);
    place(txtSeerianr, inputX, 4, kInputWidth);
    lblKordub2 = kordub("lblKordub2", 4);
    // Starts hidden at the same x as the duplicate warnings. setUpScanner decides whether it
    // shows, and placeScanBoxes moves it aside for a warning.
    auto scanBox = [&](const char* name, const QString& hint, int row) {
        auto* box = new QCheckBox(tr("käsiskänneriga"), tab);
        box->setObjectName(QLatin1String(name));
        setHint(box, hint);
        box->setFocusPolicy(Qt::NoFocus);
        place(box, scanX, row, std::max(kScanBoxWidth, box->sizeHint().width()));
        box->hide();
        return box;
    };
    CheckScan1 = scanBox("CheckScan1", tr("Loe inventari number käsiskänneriga"), 3);
    CheckScan2 = scanBox("CheckScan2", tr("Loe seerianumber käsiskänneriga"), 4);

    label(picker(tab, captions[5], tr("Vali ostudokument nimekirjast"), 38), 5);
    txtOstudok = edit("txtOstudok", tr("Ostudokument"), "Ostudokument");
    place(txtOstudok, inputX, 5, kInputWidth);
    label(picker(tab, captions[6], tr("Vali müüja nimekirjast"), 39), 6);
    comboMyyja = combo("comboMyyja", tr("Müüja nimi"), "Muuja");
    place(comboMyyja, inputX, 6, kInputWidth);

    plain(7);
    txtMaksumus = new QLineEdit(tab);
    txtMaksumus->setObjectName(QStringLiteral("txtMaksumus"));
    txtMaksumus->setMaxLength(16); // 999 999 999 999,99 without blanks
    txtMaksumus->setValidator(new MoneyValidator(txtMaksumus));
    txtMaksumus->setAlignment(Qt::AlignRight);
    setHint(txtMaksumus, tr("Soetusmaksumus"));
    place(txtMaksumus, inputX, 7, 170);
    comboValuuta = combo("comboValuuta", tr("Soetusmaksumuse valuuta"), "Valuuta");
    // Shares the row with the amount: 170 for that, a gap of 6 and 114 here end flush with the
    // inputs that are 290 wide.
    place(comboValuuta, inputX + 176, 7, kInputWidth - 176);

    label(picker(tab, captions[8], tr("Vali ostu kuupäev"), 23), 8);
    txtOstukuup = date("txtOstukuup", tr("Ostu kuupäev"));
    place(txtOstukuup, inputX, 8, kDateWidth);
    label(picker(tab, captions[9], tr("Vali garantiiaeg"), 24), 9);
    txtGarantii = date("txtGarantii", tr("Garantiiaeg"));
    place(txtGarantii, inputX, 9, kDateWidth);

    const struct {
        QComboBox* box;
        const char* name;
    } webButtons[] = {
        {comboTootja, "SpeedButton2"}, {comboMudel, "SpeedButton3"}, {comboMyyja, "SpeedButton4"}};
    int tag = 1;
    for (const auto& w : webButtons) {
        auto* b = toolButton(tab, w.name, QStyle::SP_DriveNetIcon, tr("Otsing veebist"));
        b->setProperty("Tag", tag++);
        // Takes its height on the tab from the box it serves, so the boxes must be placed before
        // this loop.
        b->setGeometry(inputX + kInputWidth + 4, w.box->y(), kRowHeight, kRowHeight);
        // The box is captured by value because the loop variable is gone by the time of a click;
        // its text is read only then.
        connect(b, &QToolButton::clicked, this, [this, box = w.box] { webSearch(box); });
    }

    for (QWidget* w : std::initializer_list<QWidget*>{
             comboKlass, comboTootja, comboMudel, txtInventar, txtSeerianr, txtOstudok, comboMyyja,
             txtMaksumus, comboValuuta, txtOstukuup, txtGarantii})
        watchEnter(w);
    m_firstInput[static_cast<int>(AssetTab::Yld)] = comboKlass;

    // Signals are connected after all widgets exist, so building the tab triggers none of these
    // handlers.
    connect(refresh, &QToolButton::clicked, this, &TframeSeade2::SpeedButton1Click);
    connect(comboKlass, &QComboBox::currentIndexChanged, this, [this] { Muutus(comboKlass); });
    // Maker and model also feed the editor's caption, which is why these two need more than
    // Muutus.
    for (QComboBox* box : {comboTootja, comboMudel})
        connect(box, &QComboBox::currentTextChanged, this, [this, box] {
            setCaption();
            Muutus(box);
        });
    for (QComboBox* box : {comboMyyja, comboValuuta})
        connect(box, &QComboBox::currentTextChanged, this, [this, box] { Muutus(box); });
    for (QLineEdit* e : {txtOstudok, txtMaksumus})
        connect(e, &QLineEdit::textChanged, this, [this, e] { Muutus(e); });
    // The lookup runs at every change of the text, not just on leaving the field, so the warning
    // comes and goes while typing. It queries the database and therefore runs through guarded().
    connect(txtInventar, &QLineEdit::textChanged, this, [this] {
        Muutus(txtInventar);
        m_main.guarded([this] { checkDuplicate(txtInventar, "Invent_nr", lblKordub1); });
    });
    connect(txtSeerianr, &QLineEdit::textChanged, this, [this] {
        Muutus(txtSeerianr);
        m_main.guarded([this] { checkDuplicate(txtSeerianr, "Seeria_nr", lblKordub2); });
    });
    for (auto* d : {txtOstukuup, txtGarantii})
        connect(d, &registers::CheckedDateEdit::changed, this, [this, d] { datePickerChanged(d); });
    // The box takes no focus itself, so the field gets it and the next scan lands there. The tick
    // is remembered as 1 or 0 under the key that setUpScanner reads.
    const auto scanClicked = [this](QCheckBox* box, QLineEdit* field, const char* key) {
        field->setFocus();
        m_main.env().store().IniSetIntegerValue(QStringLiteral("Nimekiri10"), QLatin1String(key),
                                                box->isChecked() ? 1 : 0);
    };
    // clicked is sent only for the user's action, not for setChecked. setUpScanner can therefore
    // untick a box without overwriting the remembered choice.
    connect(CheckScan1, &QCheckBox::clicked, this,
            [=, this] { scanClicked(CheckScan1, txtInventar, "Scan1"); });
    connect(CheckScan2, &QCheckBox::clicked, this,
            [=, this] { scanClicked(CheckScan2, txtSeerianr, "Scan2"); });
    return tab;
}

// Fills the tab from the stored asset inside loading(), which covers the change signals that
// setting the inputs sends. Maker, seller and currency lists are filled before their texts are
// set, the model list after.
void TframeSeade2::TabYldShow() {
    loading([this] {
        TaidaCombo(ListKind::Tootja);
        TaidaCombo(ListKind::Myyja);
        TaidaCombo(ListKind::Valuuta);
        const qint64 nr = recordNr();
        AssetGeneral g;
        // For number 0 the empty AssetGeneral clears all inputs, so nothing of the previously
        // shown asset remains.
        if (nr != 0)
            loadGeneral(m_main.connection(), nr, &g);
        comboTootja->setEditText(g.tootja);
        comboMudel->setEditText(g.mudel);
        txtInventar->setText(g.inventNr);
        txtSeerianr->setText(g.seeriaNr);
        txtOstudok->setText(g.ostudokument);
        comboMyyja->setEditText(g.muuja);
        txtMaksumus->setText(g.maksumus);
        comboValuuta->setEditText(g.valuuta);
        SeaKuup2(g.kuupOst, txtOstukuup);
        SeaKuup2(g.kuupGarantii, txtGarantii);
        TaidaCombo(ListKind::Klass, g.klassId);
        TaidaCombo(ListKind::Mudel);
        setCaption();
        comboKlass->setFocus();
        // Without a positive record number nothing is stored yet, so the tab counts as changed
        // from the start.
        setTabState(AssetTab::Yld, nr <= 0 ? TabState::Changed : TabState::Loaded);
    });
}

// Shows a stored date, where 0 or less means none: the picker then holds today, unticked. Signals
// are blocked, so datePickerChanged does not take this for an edit.
void TframeSeade2::SeaKuup2(qint64 stored, registers::CheckedDateEdit* picker) {
    const QSignalBlocker block(picker);
    if (stored > 0) {
        picker->setDate(db::TeisendaKuup1(stored));
        picker->setChecked(true);
    } else {
        picker->setDate(QDate::currentDate());
        picker->setChecked(false);
    }
    // Set by hand because the blocked signal keeps datePickerChanged from doing it. It holds the
    // previous tick, from which the next change is judged.
    picker->setProperty("ticked", stored > 0);
}

// An invalid variant counts as no date, the same as 0.
void TframeSeade2::SeaKuup1(const QVariant& stored, registers::CheckedDateEdit* picker) {
    SeaKuup2(stored.isValid() ? stored.toLongLong() : 0, picker);
}

// Compares the tick with the remembered one to tell unticking from a date change. From ticked to
// unticked the date is reset; if it was unticked before, the new date is kept.
void TframeSeade2::datePickerChanged(registers::CheckedDateEdit* picker) {
    if (!m_ready)
        return;
    // Unticking empties the picker: it goes back to today, drawn blank. A date set before the
    // tick (a picker dialog does so) stays.
    if (!picker->isChecked() && picker->property("ticked").toBool()) {
        // Setting the date would otherwise send another change and enter this handler again.
        const QSignalBlocker block(picker);
        picker->setDate(QDate::currentDate());
    }
    // Updated only after the comparison above, which needs the old value.
    picker->setProperty("ticked", picker->isChecked());
    Muutus(picker);
}

void TframeSeade2::txtMaksumusExit() {
    try {
        const QString shown = moneyDisplay(txtMaksumus->text());
        // The text is set only if it differs, since each textChanged is passed on to Muutus as a
        // change.
        if (!shown.isEmpty() && shown != txtMaksumus->text())
            txtMaksumus->setText(shown);
    } catch (const db::ConversionError&) {
        // Kept as typed: the save names the problem.
    }
}

// Offers the default currency once an amount is entered and the currency is still blank; a
// currency already there is kept. Setting the text counts as a change like typing does.
void TframeSeade2::comboValuutaEnter() {
    if (!txtMaksumus->text().isEmpty() && comboValuuta->currentText().isEmpty())
        comboValuuta->setEditText(
            setting("Yldine", QStringLiteral("Valuuta"), QStringLiteral("EEK")));
}

// Also runs while an asset is being loaded, so an existing duplicate is marked as soon as the tab
// is filled. Before that, with the editor neither ready nor loading, it does nothing.
void TframeSeade2::checkDuplicate(QLineEdit* edit, const char* column, QLabel* label) {
    if (!m_ready && m_loading == 0)
        return;
    label->setVisible(
        hasDuplicate(m_main.connection(), QLatin1String(column), edit->text(), recordNr()));
    // The warning and the scanner boxes share the same place, so each change of visibility has to
    // move the boxes.
    placeScanBoxes();
}

void TframeSeade2::placeScanBoxes() {
    // Beside a shown warning, clear of it also where the font makes it wider than planned.
    const int inputX = txtInventar->x();
    // With inputs at 130, a warning at 418 that is 90 wide ends at 507, so the boxes go to 513
    // rather than 480. Measuring one warning is enough: both have the same text and font.
    const int shifted = std::max(inputX + kScanOffsetShifted, lblKordub1->geometry().right() + 6);
    // One warning moves both boxes, which keeps them aligned. isHidden() is asked because
    // isVisible() is also false for a shown label on a tab that is not in front.
    const int x =
        !lblKordub1->isHidden() || !lblKordub2->isHidden() ? shifted : inputX + kScanOffset;
    CheckScan1->move(x, CheckScan1->y());
    CheckScan2->move(x, CheckScan2->y());
}

// The first scanner set belongs to the inventory number, the second to the serial number. Depends
// on recordNr(), so it has to run again when another asset is shown.
void TframeSeade2::setUpScanner() {
    const auto& store = m_main.env().store();
    const ScannerSettings& scanner = m_main.scanSeaded();
    const bool offered[] = {scanner.use && ScannerSettings::isOffered(scanner.set1),
                            scanner.use && ScannerSettings::isOffered(scanner.set2)};
    QCheckBox* boxes[] = {CheckScan1, CheckScan2};
    for (int i = 0; i < 2; ++i) {
        const QString key = QStringLiteral("Scan%1").arg(i + 1);
        // A set that is not offered leaves its box unticked whatever was remembered, so scanExit
        // will not convert with it.
        boxes[i]->setChecked(offered[i] &&
                             store.IniGetIntegerValue(QStringLiteral("Nimekiri10"), key, 0) == 1);
        // Only when entering a new asset (also a copy).
        boxes[i]->setVisible(offered[i] && recordNr() <= 0);
    }
}

// Converts a scanned number by the given set when the field is left. A hidden box, as for an
// existing asset, leaves the text alone. setText sends textChanged, so the duplicate check runs
// again on the converted number.
void TframeSeade2::scanExit(QLineEdit* edit, QCheckBox* box, int set) {
    if (box->isHidden() || !box->isChecked() || edit->text().isEmpty())
        return;
    edit->setText(m_main.ScanMuuda(edit->text(), set));
}

void TframeSeade2::webSearch(QComboBox* box) {
    m_main.Alusta(
        webSearchAddress(setting("Yldine", QStringLiteral("Google")), box->currentText()));
}

void TframeSeade2::SpeedButton1Click() {
    m_main.guarded([this] { TaidaCombo(ListKind::Klass); });
    comboKlass->setFocus();
    comboKlass->showPopup();
}

// The reverse of TabYldShow: copies the inputs as they stand and touches only the general part of
// the record. Trimming, amount checks and conversion to stored text follow in the save. The class
// name goes along for the message shown if the class has been deleted.
void TframeSeade2::readGeneral(AssetRecord& r) {
    AssetGeneral& g = r.general;
    g.klassId = m_klass->currentId();
    g.klass = m_klass->currentName();
    g.tootja = comboTootja->currentText();
    g.mudel = comboMudel->currentText();
    g.inventNr = txtInventar->text();
    g.seeriaNr = txtSeerianr->text();
    g.ostudokument = txtOstudok->text();
    g.muuja = comboMyyja->currentText();
    g.maksumus = txtMaksumus->text();
    g.valuuta = comboValuuta->currentText();
    // The tick decides, not the date: an unticked picker still holds today's date, which must not
    // be saved. 0 is the stored form of "no date", as SeaKuup2 reads it.
    const auto stored = [](registers::CheckedDateEdit* d) {
        return d->isChecked() ? db::TeisendaKuup2(d->date()) : 0;
    };
    g.kuupOst = stored(txtOstukuup);
    g.kuupGarantii = stored(txtGarantii);
}

} // namespace palvik::editors
