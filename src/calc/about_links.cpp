#include "about_links.h"

#include <QUrlQuery>

namespace calc {

namespace {

const QString kVisitor = QStringLiteral("Kalkulaator 2.3");

QUrl withQueryItem(QUrl url, const QString& key) {
    QUrlQuery query(url);
    query.removeAllQueryItems(key);
    query.addQueryItem(key, kVisitor);
    url.setQuery(query);
    return url;
}

} // namespace

QUrl makerMailUrl(const QString& address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return withQueryItem(url, QStringLiteral("subject"));
}

QUrl makerHomeUrl(const QString& address) {
    return withQueryItem(QUrl::fromUserInput(address), QStringLiteral("visitor"));
}

} // namespace calc
