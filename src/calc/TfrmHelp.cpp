/*
 * Builds the help window of the calculator: a two-column grid of keys and meanings filled from a
 * fixed table, with an OK button below. The table is text only and binds no keys, so a shortcut
 * changed in the main window must be changed here too.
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
    const char* meaning;
};

// Shown in this order. The strings are read back with fromUtf8(), so this source must be compiled
// with UTF-8 literals.
const HelpRow kHelpRows[] = {
    {",", "Koma"},
    {"+", "Liitmine"},
    {"–", "Lahutamine"},
    {"×", "Korrutamine"},
    {"÷", "Jagamine"},
    {"%", "Protsendi võtmine"},
    {"←", "Tagasi"},
    {"Enter", "Vastuse arvutamine"},
    {"C", "Ekraani puhastamine"},
    {"Ctrl+C", "Vastuse kopeerimine mällu"},
    {"Ctrl+X", "Vastuse lõikamine mällu"},
    {"F1", "Klahvikombinatsioonid"},
    {"F12", "Kalkulaatori programmist"},
    {"F10", "Väljumine programmist"},
};

} // namespace

TfrmHelp::TfrmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmHelp"));
    setWindowTitle(QStringLiteral("Kalkulaator - abi"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* keys = new QGroupBox(QStringLiteral("Klahvid"), this);
    keys->setObjectName(QStringLiteral("Klahvid"));
    auto* grid = new QGridLayout(keys);
    grid->setHorizontalSpacing(16);
    grid->addWidget(new QLabel(QStringLiteral("Numbrid 0-9"), keys), 0, 0, 1, 2);
    // Row 0 is taken by the digits line, which spans both columns.
    int row = 1;
    for (const auto& help : kHelpRows) {
        auto* key = new QLabel(QString::fromUtf8(help.key), keys);
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        grid->addWidget(key, row, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(help.meaning), keys), row, 1);
        ++row;
    }
    layout->addWidget(keys);

    addOkButton(this, layout);
}
