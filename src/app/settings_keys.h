#pragma once

#include "ini_store.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace palvik::app::settings {

enum class Type { Integer, Text };

// One key of the per-user settings file. A '#' in the section or the key stands for a number (a
// register tag, a column), so that one row covers "Nimekiri10"/"l3" and all of its kind.
struct Key {
    QString section;
    QString name;
    Type type = Type::Text;
    QString defaultValue;
    // Integers outside min..max read as the default; max < min: any integer counts.
    int min = 1;
    int max = 0;
    // The control that edits the key on the settings page, and how many characters it takes.
    QString control;
    int maxLength = 0;

    bool hasRange() const { return min <= max; }
    int defaultInteger() const { return defaultValue.toInt(); }
    // The value itself when it counts, else the default.
    int valid(int value) const;
};

// Every key of the program, grouped by section.
const std::vector<Key>& keys();
// The row that covers this section and key; nullptr when none does.
const Key* find(QStringView section, QStringView name);
// As find, for keys the program itself names: a missing row is a programming error.
const Key& key(QStringView section, QStringView name);

// The stored value, or the key's default when it is missing, not a number or out of range.
int integer(const IniStore& store, QStringView section, QStringView name);
// The stored value, or the key's default when it is missing or empty.
QString text(const IniStore& store, QStringView section, QStringView name);

// The update server; "/update/kelmo.php" follows it.
QString updateServer(const IniStore& store);

} // namespace palvik::app::settings
