#include "server_uri.h"

#include "database.h"

#include <QUrl>
#include <QUrlQuery>

namespace palvik::db {
namespace {

// Encoding keeps a typed "@", ":" or "/" from being read as a separator: "a@b" becomes "a%40b".
// The encoded bytes are plain ASCII, so fromLatin1 loses nothing; characters in keep stay as they
// are.
QString encoded(const QString& part, const QByteArray& keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(part, keep));
}

} // namespace

QString serverUri(const ServerPlace& place) {
    const QString host = place.host.trimmed();
    const bool socket = host.startsWith(u'/');
    QString uri = QStringLiteral("postgresql://");
    // A user of blanks only counts as empty, and the "@" is left out with it.
    if (!place.user.trimmed().isEmpty())
        uri += encoded(place.user.trimmed()) + u'@';
    // An IPv6 address needs brackets, or its colons would run into the port: "::1" with port 5432
    // gives "[::1]:5432".
    if (!socket)
        uri += host.contains(u':') ? u'[' + host + u']' : encoded(host);
    if (!socket && place.port > 0)
        uri += u':' + QString::number(place.port);
    uri += u'/' + encoded(place.database.trimmed());
    if (socket) {
        uri += QStringLiteral("?host=") + encoded(host, "/");
        if (place.port > 0)
            uri += QStringLiteral("&port=") + QString::number(place.port);
    }
    return uri;
}

ServerPlace serverPlace(const QString& uri) {
    ServerPlace place;
    // Text that is no server URI gives an empty place with port 0, not an error.
    if (!isServerUri(uri))
        return place;
    // QUrl reads the authority and the query; libpq's URIs are plain URLs.
    const QUrl url(withoutPassword(uri), QUrl::TolerantMode);
    place.user = url.userName(QUrl::FullyDecoded);
    place.host = url.host(QUrl::FullyDecoded);
    place.port = std::max(url.port(0), 0);
    // The path includes its leading slash: "/reg" becomes "reg", and a missing path stays empty.
    place.database = url.path(QUrl::FullyDecoded).mid(1);
    const QUrlQuery query(url);
    // Read after the authority, so that a socket folder or a host given as a parameter wins over
    // the one before the path.
    if (query.hasQueryItem(QStringLiteral("host")))
        place.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    // A port that isn't a number becomes 0, the same as none given.
    if (query.hasQueryItem(QStringLiteral("port")))
        place.port = query.queryItemValue(QStringLiteral("port")).toInt();
    return place;
}

} // namespace palvik::db
