/*
 * Builds the calculator's modal key list in its constructor, from the kHelpRows table and one
 * fixed line for the digits. The table holds untranslated texts; the loop translates them as it
 * adds the rows, and the window keeps no state of its own.
 */
#include "TfrmHelp.h"

#include "calc_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct HelpRow {
    const char* key;
    const char* meaning; // translated when the window is made
};

// Table order is display order. QT_TRANSLATE_NOOP only marks a text for the translation files; its
// context must stay TfrmHelp, where tr() looks it up.
const HelpRow kHelpRows[] = {
    {",", QT_TRANSLATE_NOOP("TfrmHelp", "Koma")},
    {"+", QT_TRANSLATE_NOOP("TfrmHelp", "Liitmine")},
    {"–", QT_TRANSLATE_NOOP("TfrmHelp", "Lahutamine")},
    {"×", QT_TRANSLATE_NOOP("TfrmHelp", "Korrutamine")},
    {"÷", QT_TRANSLATE_NOOP("TfrmHelp", "Jagamine")},
    {"%", QT_TRANSLATE_NOOP("TfrmHelp", "Protsendi võtmine")},
    {"←", QT_TRANSLATE_NOOP("TfrmHelp", "Tagasi")},
    {"Enter", QT_TRANSLATE_NOOP("TfrmHelp", "Vastuse arvutamine")},
    {"C", QT_TRANSLATE_NOOP("TfrmHelp", "Ekraani puhastamine")},
    {"Ctrl+C", QT_TRANSLATE_NOOP("TfrmHelp", "Vastuse kopeerimine mällu")},
    {"Ctrl+X", QT_TRANSLATE_NOOP("TfrmHelp", "Vastuse lõikamine mällu")},
    {"F1", QT_TRANSLATE_NOOP("TfrmHelp", "Klahvikombinatsioonid")},
    {"F12", QT_TRANSLATE_NOOP("TfrmHelp", "Kalkulaatori programmist")},
    {"F10", QT_TRANSLATE_NOOP("TfrmHelp", "Väljumine programmist")},
};

} // namespace

TfrmHelp::TfrmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmHelp"));
    setWindowTitle(tr("Kalkulaator - abi"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* keys = new QGroupBox(tr("Klahvid"), this);
    keys->setObjectName(QStringLiteral("Klahvid"));
    auto* grid = new QGridLayout(keys);
    grid->setHorizontalSpacing(16);
    grid->addWidget(new QLabel(tr("Numbrid 0-9"), keys), 0, 0, 1, 2);
    // Row 0 holds the digits line across both columns, so the 14 table entries land on rows 1 to
    // 14.
    int row = 1;
    for (const auto& help : kHelpRows) {
        auto* key = new QLabel(QString::fromUtf8(help.key), keys);
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        grid->addWidget(key, row, 0);
        grid->addWidget(new QLabel(tr(help.meaning), keys), row, 1);
        ++row;
    }
    layout->addWidget(keys);

    addOkButton(this, layout);
}
