#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// The drop-down lists of the asset editor, by kind.
enum class ListKind {
    Klass = 1,
    Tootja = 2,
    Mudel = 3,
    Myyja = 4,
    AsuAsu = 5,
    AsuKasutaja = 6,
    MahaPohjus = 7,
    AsuAlus = 8,
    HTyyp = 9,
    HPohjus = 10,
    HTegevus = 11,
    HTeostaja = 12,
    Valuuta = 13,
};

// Classes, locations and users: the names stand for records.
bool isIdList(ListKind kind);
// The objectName of the list's control.
const char* listControl(ListKind kind);

// The statement that fills the list, without the closing ";". The model list is limited to the
// models of `classId` when it is above 0.
QString listStatement(ListKind kind, qint64 classId = 0);
// For an ID-backed list: the statement that reads one record, active or not; "" for text lists.
QString wantedStatement(ListKind kind, qint64 id);

// A filled list: names, and for ID-backed lists the IDs at the same positions (for users also
// the department names).
struct ListContent {
    QStringList names;
    QList<qint64> ids;
    QStringList departments;
    int selected = -1; // the wanted record's position; -1 when none was wanted
};

// Runs the list's statement. Empty names are skipped. A wanted record (above 0) that the list
// does not hold (an inactive one) is read on its own and appended, so the asset that refers to
// it can keep it.
ListContent fillList(db::Connection& conn, ListKind kind, qint64 wantedId = 0, qint64 classId = 0);
// Reads one record of an ID-backed list: false when it does not exist.
bool readWanted(db::Connection& conn, ListKind kind, qint64 id, QString* name,
                QString* department = nullptr);

// Another asset that has the same inventory number, serial number, IP address or network name:
// `column` is Invent_nr, Seeria_nr, IP or Nimi; the text is compared trimmed, and an empty text
// is no duplicate. The asset itself (recordNr above 0) does not count; a copy's source does.
bool hasDuplicate(db::Connection& conn, const QString& column, const QString& text,
                  qint64 recordNr);
QString duplicateStatement(const QString& column, const QString& text, qint64 recordNr);

} // namespace palvik::editors
