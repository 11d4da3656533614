#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>

// A tiny HTTP/1.1 server on 127.0.0.1 for the tests: one reply per connection.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        Reply(int status = 200, QByteArray body = {}) : status(status), body(std::move(body)) {}
        static Reply cutOff(QByteArray body) {
            Reply r(200, std::move(body));
            r.truncated = true;
            return r;
        }
        static Reply redirect(QByteArray location) {
            Reply r(302);
            r.location = std::move(location);
            return r;
        }

        int status = 200;
        QByteArray body;
        bool truncated = false; // promise more bytes than are sent, then hang up
        QByteArray location;    // for redirects
        bool hold = false;      // keep the connection waiting until release()
    };
    using Handler = std::function<Reply(const QUrl& target)>;

    explicit TestHttpServer(Handler handler, QObject* parent = nullptr);

    QUrl base() const;
    quint16 port() const { return m_server.serverPort(); }
    const QList<QUrl>& requests() const { return m_requests; }
    // Each request's first line as sent, e.g. "GET /path HTTP/1.1".
    const QList<QByteArray>& requestLines() const { return m_requestLines; }
    // Answers the held connections with this reply.
    void release(const Reply& reply);

private:
    void onConnection();
    static void send(QTcpSocket* socket, const Reply& reply);

    QTcpServer m_server;
    Handler m_handler;
    QList<QUrl> m_requests;
    QList<QByteArray> m_requestLines;
    QList<QPointer<QTcpSocket>> m_held;
};

// The service's document for one day.
struct SampleRate {
    QString code;
    QString name;
    QString rate;
};
QByteArray ratesXml(const QString& fixingsDate, const QList<SampleRate>& rates);

// The day a rates request asks for, as "dd.mm.yyyy".
QString askedDate(const QUrl& url);

// A port nobody listens on.
quint16 closedPort();
