/*
 * Answers HTTP requests inside the test's own event loop: bytes are gathered until the header
 * ends, the request is recorded, and the handler's reply is sent at once or held until release().
 * Free functions build the rates document, find an unused port and read the date from a request.
 * Since all of it runs on signals, a test must let events run while its client waits.
 */
#include "testhttpserver.h"

#include <QTcpSocket>
#include <QUrlQuery>

TestHttpServer::TestHttpServer(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    // Port 0 lets the system pick a free one, which base() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onConnection);
}

QUrl TestHttpServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void TestHttpServer::onConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Shared with the lambda, so the bytes survive from one readyRead to the next.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // A request may come in pieces; the blank line marks the end of its header.
            if (!buffer->contains("\r\n\r\n"))
                return;
            m_requestLines.append(buffer->left(buffer->indexOf("\r\n")));
            const QList<QByteArray> requestLine = m_requestLines.last().split(' ');
            buffer->clear();
            const QUrl target = requestLine.size() > 1
                                    ? base().resolved(QUrl::fromEncoded(requestLine[1]))
                                    : QUrl();
            m_requests.append(target);
            const Reply reply = m_handler(target);
            if (reply.hold)
                m_held.append(socket);
            else
                send(socket, reply);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TestHttpServer::release(const Reply& reply) {
    // A held connection the client gave up on may be gone already.
    for (const QPointer<QTcpSocket>& socket : std::exchange(m_held, {})) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            send(socket, reply);
    }
}

void TestHttpServer::send(QTcpSocket* socket, const Reply& reply) {
    // A truncated body of 100 bytes is announced as 600, so the client sees the connection end too
    // early.
    const qsizetype promised = reply.body.size() + (reply.truncated ? 500 : 0);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
    head += "Content-Type: text/xml; charset=utf-8\r\n";
    head += "Content-Length: " + QByteArray::number(promised) + "\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply.body);
    // Bytes still waiting are written before the socket closes.
    socket->disconnectFromHost();
}

// Values go in unescaped, so they must not contain XML markup characters.
QByteArray ratesXml(const QString& fixingsDate, const QList<SampleRate>& rates) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CurrencyRates>"
                                 "<Body><FixingsDate>%1</FixingsDate><Currencies>")
                      .arg(fixingsDate);
    for (const SampleRate& r : rates)
        xml += QStringLiteral("<Currency name=\"%1\" text=\"%2\" rate=\"%3\"/>")
                   .arg(r.code, r.name, r.rate);
    xml += QStringLiteral("</Currencies></Body></CurrencyRates>\n");
    return xml.toUtf8();
}

// Binds a port the system picks, then frees it and returns its number.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString askedDate(const QUrl& url) {
    const QUrlQuery q(url);
    return q.queryItemValue("day") + "." + q.queryItemValue("month") + "." +
           q.queryItemValue("year");
}
