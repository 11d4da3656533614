#pragma once

#include <QString>

namespace palvik::db {

// The parts of a server register's address that a user types in. A host that starts with "/" is
// the folder of the server's Unix socket. Port 0 and an empty user leave libpq's defaults.
struct ServerPlace {
    QString host;
    int port = 0;
    QString database;
    QString user;
};

// postgresql://[user@][host][:port]/database, a socket folder as the "host" parameter; every part
// percent-encoded. Never carries a password: libpq's own sources or the prompt give that.
QString serverUri(const ServerPlace& place);
// The parts of a URI made by serverUri or typed by hand; other parameters are dropped.
ServerPlace serverPlace(const QString& uri);

} // namespace palvik::db
