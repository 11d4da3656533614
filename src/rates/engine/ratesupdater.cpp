#include "ratesupdater.h"

#include "ratesformat.h"
#include "ratesrequest.h"

#include <QDir>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

namespace rates {

namespace {
constexpr int kMaxAttempts = 4;
constexpr int kTransferTimeoutMs = 30000;

QString withStatus(const QString& text, int httpStatus) {
    return httpStatus > 0 ? text.arg(QStringLiteral(" (HTTP %1)").arg(httpStatus))
                          : text.arg(QString());
}

// The system's proxy settings, as every desktop program follows them (on Linux the variables
// http_proxy, https_proxy and no_proxy among them). This machine itself is reached directly.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        QHostAddress address;
        if (host == u"localhost" || (address.setAddress(host) && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

// Why a finished reply brought no document; empty when it did.
QString replyFailure(const QNetworkReply& reply) {
    const QVariant statusAttribute = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::InsecureRedirectError ||
        error == QNetworkReply::TooManyRedirectsError || (status >= 300 && status < 400))
        return serviceRedirectMessage(status);
    if (status >= 400)
        return serviceErrorMessage(status);
    if (error != QNetworkReply::NoError)
        return RatesUpdater::tr(kNoConnection);
    return {};
}

} // namespace

QString serviceErrorMessage(int httpStatus) {
    return withStatus(RatesUpdater::tr("Eesti Panga valuutakursside teenus vastas veaga%1!"),
                      httpStatus);
}

QString serviceRedirectMessage(int httpStatus) {
    return withStatus(
        RatesUpdater::tr("Eesti Panga valuutakursside teenus suunas päringu mujale%1!"),
        httpStatus);
}

RatesUpdater::RatesUpdater(QObject* parent)
    : QObject(parent), m_tempFolder(QDir::tempPath()), m_today([] { return QDate::currentDate(); }),
      m_requestNumber(freshRequestNumber) {
    // Where the web is reached only through a proxy, the rates are too.
    m_network.setProxyFactory(new SystemProxies);
}

RatesUpdater::~RatesUpdater() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void RatesUpdater::update(int day, int month, int year) {
    // A dropped chain counts for nothing, fallback steps included.
    if (m_reply) {
        dropRunning();
        m_attempts = m_chainBase;
    }
    m_chainBase = m_attempts;
    attempt(day, month, year);
}

void RatesUpdater::attempt(int day, int month, int year) {
    ++m_attempts;
    if (m_attempts >= kMaxAttempts) {
        m_attempts = 0;
        endChain();
        return;
    }
    m_day = day;
    m_month = month;
    m_year = year;
    emit cleared();

    if (m_base.isEmpty()) {
        fail(tr(kBadAddress));
        return;
    }
    m_file = std::make_unique<QTemporaryFile>(
        QDir(m_tempFolder).filePath(QStringLiteral("Valuuta-XXXXXX.xml")));
    if (!m_file->open()) {
        fail(tr(kCannotSave));
        return;
    }
    m_received = 0;
    m_tooLarge = false;
    m_writeFailed = false;

    QNetworkRequest request(ratesRequestUrl(m_base, day, month, year, m_requestNumber()));
    // Only the configured service is ever asked, also when it redirects.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &RatesUpdater::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &RatesUpdater::onFinished);
    emit busyChanged(true);
}

void RatesUpdater::dropRunning() {
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    releaseFile();
}

void RatesUpdater::onReadyRead() {
    if (!m_reply || !m_file)
        return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    if (m_received > kMaxReplySize) {
        m_tooLarge = true;
        m_reply->abort();
        return;
    }
    if (m_file->write(chunk) != chunk.size())
        m_writeFailed = true;
}

void RatesUpdater::onFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    const QString failure = replyFailure(*reply);
    if (!m_tooLarge && failure.isEmpty())
        onReadyRead();
    m_reply = nullptr;
    reply->deleteLater();

    if (m_tooLarge) {
        fail(tr(kBadDocument));
        return;
    }
    if (!failure.isEmpty()) {
        fail(failure);
        return;
    }
    if (m_writeFailed || !m_file->flush()) {
        fail(tr(kCannotSave));
        return;
    }
    m_file->seek(0);
    const RatesDocument doc = parseRatesDocument(m_file->readAll());
    releaseFile();
    if (!doc.ok) {
        fail(tr(kBadDocument));
        return;
    }

    const QDate asked = dateFromParts(m_day, m_month, m_year);
    if (!asked.isValid() || doc.fixingsDate != asked) {
        // No rates were fixed for the asked day.
        if (m_attempts == 1) {
            const QDate today = m_today();
            emit dateSelected(today.day(), today.month(), today.year());
            attempt(today.day(), today.month(), today.year());
        } else if (doc.fixingsDate.isValid()) {
            const QDate fixed = doc.fixingsDate;
            emit dateSelected(fixed.day(), fixed.month(), m_year);
            attempt(fixed.day(), fixed.month(), m_year);
        } else {
            // A document whose own date is unreadable leaves nothing to fall back to.
            fail(tr(kBadDocument));
        }
        return;
    }
    m_attempts = 0;
    emit ratesReady(doc.currencies);
    endChain();
}

void RatesUpdater::fail(const QString& message) {
    releaseFile();
    emit failed(message);
    endChain();
}

void RatesUpdater::endChain() {
    emit busyChanged(false);
    emit finished();
}

void RatesUpdater::releaseFile() {
    // The temporary file removes itself; it may never have had a name on disk at all.
    m_file.reset();
}

} // namespace rates
