#include "TfrmAbout.h"

#include "teated.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace Tegija {

QString homePage() {
    return QStringLiteral(PALVIK_MAKER_URL);
}

QString email() {
    return QStringLiteral(PALVIK_MAKER_EMAIL);
}

QUrl homePageUrl(const QString& appTitle) {
    QUrl url(homePage());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("visitor"), appTitle);
    url.setQuery(query);
    return url;
}

QUrl mailUrl(const QString& appTitle) {
    QUrl url(QStringLiteral("mailto:") + email());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), appTitle);
    url.setQuery(query);
    return url;
}

} // namespace Tegija

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Programmist"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("<b>Valuuta</b>"), this);
    name->setObjectName(QStringLiteral("lblNimi"));
    auto* version = new QLabel(tr("Versioon %1").arg(QCoreApplication::applicationVersion()), this);
    version->setObjectName(QStringLiteral("lblVersioon"));
    auto* about = new QLabel(tr("Eesti Panga ametlikud valuutakursid"), this);

    // Links go through the program's own opener rather than the label's.
    auto link = [this](const QString& objectName, const QUrl& url, const QString& text) {
        auto* label = new QLabel(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()),
            this);
        label->setObjectName(objectName);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this,
                [](const QString& href) { Teated::openUrl(QUrl(href)); });
        return label;
    };
    const QString title = Teated::kAppTitle;
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(about);
    layout->addWidget(link(QStringLiteral("lblEpost"), Tegija::mailUrl(title), Tegija::email()));
    layout->addWidget(
        link(QStringLiteral("lblKodu"), Tegija::homePageUrl(title), Tegija::homePage()));

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
