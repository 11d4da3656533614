#pragma once

#include <QString>
#include <QUrl>

namespace calc {

// The maker's addresses of the about window; both are build configuration.
QUrl makerMailUrl(const QString& address);
QUrl makerHomeUrl(const QString& address);

} // namespace calc
