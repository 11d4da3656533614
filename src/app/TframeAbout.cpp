#include "TframeAbout.h"

#include "TframeNupud2.h"
#include "TfrmMain.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace palvik::app {
namespace {

const QString kTitle = QStringLiteral("Tormiko Palvik");
constexpr int kPicture = 128;

QLabel* text(QWidget* parent, const QString& t, const char* name = nullptr) {
    auto* l = new QLabel(t, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

QString withQuery(const QString& address, const char* key) {
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem(QLatin1String(key), kTitle);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

TframeAbout::TframeAbout(TfrmMain& main) : m_main(main) {
    setObjectName(QStringLiteral("TframeAbout"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* strip = new registers::TframeNupud2(main, this);
    strip->btnPrindi()->hide();
    strip->btnSalvesta()->hide();
    outer->addWidget(strip);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("Panel1"));
    body->setAutoFillBackground(true);
    QPalette pal = body->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    body->setPalette(pal);
    outer->addWidget(body, 1);

    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(32, 24, 32, 24);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    column->addLayout(g);
    auto* picture = text(body, QString(), "Image1");
    picture->setPixmap(QIcon(QStringLiteral(":/palvik.svg")).pixmap(kPicture, kPicture));
    picture->setFixedWidth(kPicture);
    g->addWidget(picture, 0, 0, 9, 1, Qt::AlignTop);

    Label7 = text(body, QStringLiteral(PALVIK_MAKER_EMAIL), "Label7");
    Label15 = text(body, QStringLiteral(PALVIK_MAKER_URL), "Label15");
    for (QLabel* link : {Label7, Label15}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    auto* version = text(body, tr("Ver. ") + TfrmMain::txtVersioon(), "lblVersioon");
    QFont bold = version->font();
    bold.setBold(true);
    const std::pair<QString, QWidget*> rows[] = {
        {tr("Programm:"), text(body, kTitle, "lblProgramm")},
        {tr("Versioon:"), version},
        {tr("Autor:"), text(body, QStringLiteral("Tormiko"))},
        {QString(), text(body, tr("© Tormiko. Kõik õigused kaitstud."))},
        {tr("nimi:"), text(body, QStringLiteral("Tormiko"))},
        {tr("e-mail:"), Label7},
        {tr("www:"), Label15},
        {tr("telefon:"), text(body, QStringLiteral("–"))},
        {tr("faks:"), text(body, QStringLiteral("–"))},
    };
    int row = 0;
    for (const auto& [caption, value] : rows) {
        auto* l = text(body, caption);
        l->setFont(bold);
        g->addWidget(l, row, 1, Qt::AlignRight);
        g->addWidget(value, row, 2);
        ++row;
    }
    auto* notice = text(body,
                        tr("This program is protected by copyright law and international "
                           "treaties. Unauthorised reproduction or distribution of this program, "
                           "or any portion of it, may result in severe civil and criminal "
                           "penalties.\n\n"
                           "The program is provided \"as is\", without warranty of any kind. In no "
                           "event shall the author be liable for any damages arising from the use "
                           "of this program or of the data kept with it."),
                        "lblNotice");
    notice->setWordWrap(true);
    notice->setMaximumWidth(560);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->setColumnStretch(3, 1);
    // Below the grid, not in it: a grid gives a wrapped text spanning columns the height of one
    // line, and the text then runs over the rows above and below.
    auto* noticeRow = new QHBoxLayout;
    noticeRow->addSpacing(kPicture + g->horizontalSpacing());
    noticeRow->addWidget(notice, 1);
    noticeRow->addStretch(0); // the rest of a wide page stays right of the text
    column->addSpacing(12);
    column->addLayout(noticeRow);
    column->addStretch(1);
}

void TframeAbout::Label7Click() {
    m_main.Alusta(withQuery(QStringLiteral("mailto:" PALVIK_MAKER_EMAIL), "subject"));
}

void TframeAbout::Label15Click() {
    m_main.Alusta(withQuery(QStringLiteral(PALVIK_MAKER_URL), "visitor"));
}

bool TframeAbout::eventFilter(QObject* watched, QEvent* event) {
    auto* link = qobject_cast<QLabel*>(watched);
    if (link == Label7 || link == Label15) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            m_main.SinineLink(event->type() == QEvent::Enter, link);
        else if (event->type() == QEvent::MouseButtonRelease)
            link == Label7 ? Label7Click() : Label15Click();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace palvik::app
