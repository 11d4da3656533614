#pragma once

#include "ts_file.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace palvik::test {

// A text a user can see, and where: "QLabel lblNimi", "QAction mnuInfo statusTip".
struct ShownText {
    QString where;
    QString text;
};

// Every text of a window and of what it holds: its title, captions of buttons, labels, group
// boxes and tabs, list entries, column titles, menus and their actions, tool and status tips.
QList<ShownText> shownTexts(const QWidget* window);

// The texts among `shown` that are still Estonian: a source text that the translation files
// translate into something else (mnemonics and the blanks at the edges aside, placeholders
// standing for anything), or a text with a letter of Estonian that neither English nor Russian
// writes (õ ä ö ü š ž). Each as "where: text".
QStringList estonianTexts(const QList<ShownText>& shown, const QList<TsFile>& translations);

// Texts in a shown window, or in a part of it, that do not fit where they stand: labels, buttons
// and group boxes narrower than their text needs, column titles wider than their column,
// menu-bar entries pushed out of the bar, and captioned controls overlapping one another. Each
// as a short description; empty when everything fits.
QStringList clippedTexts(const QWidget* root);

// The translation of `source` in the file, in `context` if one is given (a text may read
// differently in two places); the source itself when the file has none.
QString translationOf(const TsFile& translations, const QString& source,
                      const QString& context = {});

} // namespace palvik::test
