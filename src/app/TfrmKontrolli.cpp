#include "TfrmKontrolli.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace palvik::app {
namespace {

// Shows the server's page and nothing else: no pictures or style sheets are fetched for it, from
// the network or from local files.
class PageView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

TfrmKontrolli::TfrmKontrolli(QWidget* owner, const QUrl& address, int timeoutMs)
    : QDialog(owner), m_address(address) {
    setObjectName(QStringLiteral("frmKontrolli"));
    setWindowTitle(tr("Kontrolli uuendusi"));
    m_browser = new PageView(this);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    setFixedSize(640, 480);
    m_network = new QNetworkAccessManager(this);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(timeoutMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
    FormCreate();
}

TfrmKontrolli::~TfrmKontrolli() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void TfrmKontrolli::FormCreate() {
    const QString scheme = m_address.scheme().toLower();
    // Qt would say it in English ("Protocol \"\" is unknown").
    if (scheme != u"http" && scheme != u"https") {
        showFailure(tr("Uuenduste serveri aadress peab algama http:// või https://."));
        return;
    }
    // The server may take its time: the window says what it is waiting for.
    m_browser->setPlainText(tr("Ühendun uuenduste serveriga %1...").arg(m_address.host()));
    QNetworkRequest request(m_address);
    // One request: a redirect is reported, not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxPageBytes) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &TfrmKontrolli::arrived);
    connect(m_reply, &QNetworkReply::finished, this, &TfrmKontrolli::replied);
    m_timer->start();
}

void TfrmKontrolli::arrived() {
    if (m_tooLarge)
        return;
    m_page += m_reply->readAll();
    if (m_page.size() > kMaxPageBytes) {
        m_tooLarge = true;
        m_page.clear();
        m_reply->abort();
    }
}

void TfrmKontrolli::replied() {
    m_timer->stop();
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    if (!m_tooLarge && reply->isOpen()) {
        m_page += reply->readAll();
        m_tooLarge = m_page.size() > kMaxPageBytes;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_tooLarge) {
        showFailure(
            tr("Uuenduste serveri vastus on liiga suur (üle %1 MB), selle lugemine katkestati.")
                .arg(kMaxPageBytes >> 20));
    } else if (m_timedOut) {
        showFailure(tr("Uuenduste server ei vastanud %1 sekundi jooksul.")
                        .arg(m_timer->interval() / 1000.0, 0, 'g', 3));
    } else if (reply->error() != QNetworkReply::NoError) {
        showFailure(status > 0 ? tr("Uuenduste server vastas veaga %1.").arg(status)
                               : tr("Uuenduste serveriga ei õnnestunud ühendust saada.\n\n%1")
                                     .arg(reply->errorString()));
    } else if (status >= 300) {
        showFailure(tr("Uuenduste server vastas veaga %1.").arg(status));
    } else {
        const QByteArray page = std::exchange(m_page, {});
        QStringDecoder decode = QStringDecoder::decoderForHtml(page);
        m_browser->setHtml(decode.isValid() ? QString(decode(page)) : QString::fromUtf8(page));
        m_finished = true;
    }
}

void TfrmKontrolli::showFailure(const QString& why) {
    m_browser->setHtml(
        QStringLiteral("<p>") + why.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
        QStringLiteral("</p><p>") + m_address.toString().toHtmlEscaped() + QStringLiteral("</p>"));
    m_finished = true;
}

} // namespace palvik::app
