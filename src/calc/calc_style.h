#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace calc {

// Tahoma where installed, else the sans font that the dependency script installs.
QString calcFontFamily();

// A colour blended towards white, keeping `level` percent of the colour (the menus' dim level).
QColor dimmed(const QColor& colour, int level);

// Office-style menus, buttons and group boxes in the system colours of `palette`.
QString calcStyleSheet(const QPalette& palette, const QString& fontFamily);

} // namespace calc
