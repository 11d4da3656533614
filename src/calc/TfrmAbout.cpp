/*
 * Builds the calculator's modal About window in its constructor: the program's name, its version,
 * two links and the button from addOkButton(), stacked in one vertical layout. The links come from
 * linkLabel(), which wraps an address from the calc helpers in an HTML anchor, and the window
 * keeps no state of its own.
 */
#include "TfrmAbout.h"

#include "about_links.h"
#include "calc_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* linkLabel(const QUrl& url, const QString& text, const char* name, QWidget* parent) {
    // Both values go into one arg() call, which fills the markers in a single pass; with chained
    // calls, an encoded sequence such as %20 in the address would itself be read as a marker.
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(QString::fromUtf8(url.toEncoded()), text.toHtmlEscaped()),
                             parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(tr("Programmist"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    auto* name = new QLabel(tr("Kalkulaator"), this);
    name->setObjectName(QStringLiteral("lblNimi"));
    QFont big = name->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    auto* version = new QLabel(tr("Versioon %1").arg(QStringLiteral("2.3")), this);
    version->setObjectName(QStringLiteral("lblVersioon"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    layout->addSpacing(8);

    const QString email = QStringLiteral(PALVIK_MAKER_EMAIL);
    const QString home = QStringLiteral(PALVIK_MAKER_URL);
    layout->addWidget(linkLabel(calc::makerMailUrl(email), email, "lblEpost", this));
    layout->addWidget(linkLabel(calc::makerHomeUrl(home), home, "lblKodu", this));

    addOkButton(this, layout);
}
