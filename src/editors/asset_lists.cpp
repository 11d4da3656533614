#include "asset_lists.h"

#include "connection.h"
#include "sql_dialect.h"

namespace palvik::editors {
namespace {

const QString kUsers = QStringLiteral(
    "SELECT PV_Kasutaja.ID AS Idee, PV_Kasutaja.Kasutaja_Nimi AS Kala, PV_Osakond.Osakonna_Nimi "
    "AS Kala2 FROM PV_Kasutaja, PV_Osakond WHERE PV_Kasutaja.OsakondID=PV_Osakond.ID");

// The fragment after "SELECT DISTINCT -1 AS Idee, " of the text lists.
QString textFragment(ListKind kind) {
    switch (kind) {
    case ListKind::Tootja:
        return QStringLiteral("Tootja AS Kala FROM PV_Vara ORDER BY Tootja");
    case ListKind::Myyja:
        return QStringLiteral("Muuja AS Kala FROM PV_Vara ORDER BY Muuja");
    case ListKind::MahaPohjus:
        return QStringLiteral("Maha_pohjus AS Kala FROM PV_Vara ORDER BY Maha_pohjus");
    case ListKind::AsuAlus:
        return QStringLiteral("Alus AS Kala FROM PV_Kasutus ORDER BY Alus");
    case ListKind::HTyyp:
        return QStringLiteral("Tyyp AS Kala FROM PV_Hooldus ORDER BY Tyyp");
    case ListKind::HPohjus:
        return QStringLiteral("Pohjus AS Kala FROM PV_Hooldus ORDER BY Pohjus");
    case ListKind::HTegevus:
        return QStringLiteral("Tegevus AS Kala FROM PV_Hooldus ORDER BY Tegevus");
    case ListKind::HTeostaja:
        return QStringLiteral("Teostaja AS Kala FROM PV_Hooldus ORDER BY Teostaja");
    case ListKind::Valuuta:
        return QStringLiteral("Valuuta AS Kala FROM PV_Vara ORDER BY Valuuta");
    default:
        return {};
    }
}

} // namespace

bool isIdList(ListKind kind) {
    return kind == ListKind::Klass || kind == ListKind::AsuAsu || kind == ListKind::AsuKasutaja;
}

const char* listControl(ListKind kind) {
    switch (kind) {
    case ListKind::Klass:
        return "comboKlass";
    case ListKind::Tootja:
        return "comboTootja";
    case ListKind::Mudel:
        return "comboMudel";
    case ListKind::Myyja:
        return "comboMyyja";
    case ListKind::AsuAsu:
        return "comboAsuAsu";
    case ListKind::AsuKasutaja:
        return "comboAsuKasutaja";
    case ListKind::MahaPohjus:
        return "comboMahaPohjus";
    case ListKind::AsuAlus:
        return "comboAsuAlus";
    case ListKind::HTyyp:
        return "comboHTyyp";
    case ListKind::HPohjus:
        return "comboHPohjus";
    case ListKind::HTegevus:
        return "comboHTegevus";
    case ListKind::HTeostaja:
        return "comboHTeostaja";
    case ListKind::Valuuta:
        return "comboValuuta";
    }
    return "";
}

QString listStatement(ListKind kind, qint64 classId) {
    switch (kind) {
    case ListKind::Klass:
        return QStringLiteral("SELECT ID AS Idee, Nimetus AS Kala FROM PV_Klass WHERE Aktiivne=1 "
                              "ORDER BY Nimetus");
    case ListKind::AsuAsu:
        return QStringLiteral("SELECT ID AS Idee, Asukoht AS Kala FROM PV_Asukoht WHERE "
                              "Aktiivne=1 ORDER BY Asukoht");
    case ListKind::AsuKasutaja:
        return kUsers + QStringLiteral(" AND Aktiivne=1 ORDER BY PV_Kasutaja.Kasutaja_Nimi");
    case ListKind::Mudel: {
        QString sql = QStringLiteral("SELECT DISTINCT -1 AS Idee, Mudel AS Kala FROM PV_Vara");
        if (classId > 0)
            sql += QStringLiteral(" WHERE KlassID=") + db::sqlNumber(classId);
        return sql + QStringLiteral(" ORDER BY Mudel");
    }
    default:
        return QStringLiteral("SELECT DISTINCT -1 AS Idee, ") + textFragment(kind);
    }
}

QString wantedStatement(ListKind kind, qint64 id) {
    const QString n = db::sqlNumber(id);
    switch (kind) {
    case ListKind::Klass:
        return QStringLiteral("SELECT ID AS Idee, Nimetus AS Kala FROM PV_Klass WHERE ID=") + n +
               QStringLiteral(" ORDER BY Nimetus");
    case ListKind::AsuAsu:
        return QStringLiteral("SELECT ID AS Idee, Asukoht AS Kala FROM PV_Asukoht WHERE ID=") + n +
               QStringLiteral(" ORDER BY Asukoht");
    case ListKind::AsuKasutaja:
        // Without the activity condition: the wanted user is the inactive one.
        return kUsers + QStringLiteral(" AND PV_Kasutaja.ID=") + n +
               QStringLiteral(" ORDER BY PV_Kasutaja.Kasutaja_Nimi");
    default:
        return {};
    }
}

ListContent fillList(db::Connection& conn, ListKind kind, qint64 wantedId, qint64 classId) {
    ListContent out;
    const bool withIds = isIdList(kind);
    const bool withDepartments = kind == ListKind::AsuKasutaja;
    db::Statement st = conn.database().prepare(listStatement(kind, classId) + u';');
    while (st.step()) {
        const QString name = st.text(1).trimmed();
        if (name.isEmpty())
            continue;
        // Values that differ only in blanks around them (or in case) would show twice.
        if (!withIds && !out.names.isEmpty() &&
            out.names.last().compare(name, Qt::CaseInsensitive) == 0)
            continue;
        if (withIds) {
            const qint64 id = st.integer(0);
            if (wantedId > 0 && id == wantedId)
                out.selected = static_cast<int>(out.names.size());
            out.ids << id;
            if (withDepartments)
                out.departments << st.text(2).trimmed();
        }
        out.names << name;
    }
    if (withIds && wantedId > 0 && out.selected < 0) {
        QString name, department;
        if (readWanted(conn, kind, wantedId, &name, &department)) {
            out.selected = static_cast<int>(out.names.size());
            out.names << name;
            out.ids << wantedId;
            if (withDepartments)
                out.departments << department;
        }
    }
    return out;
}

bool readWanted(db::Connection& conn, ListKind kind, qint64 id, QString* name,
                QString* department) {
    const QString sql = wantedStatement(kind, id);
    if (sql.isEmpty() || id <= 0)
        return false;
    db::Statement st = conn.database().prepare(sql + u';');
    if (!st.step())
        return false;
    if (name)
        *name = st.text(1).trimmed();
    if (department && kind == ListKind::AsuKasutaja)
        *department = st.text(2).trimmed();
    return true;
}

QString duplicateStatement(const QString& column, const QString& text, qint64 recordNr) {
    return QStringLiteral("DISTINCT ") + column + QStringLiteral(" FROM PV_Vara WHERE ") + column +
           u'=' + db::quoted(text.trimmed()) + QStringLiteral(" AND ") + column +
           QStringLiteral("<>\"\" AND ID<>") + db::sqlNumber(recordNr);
}

bool hasDuplicate(db::Connection& conn, const QString& column, const QString& text,
                  qint64 recordNr) {
    if (text.trimmed().isEmpty())
        return false;
    return conn.Ridu(duplicateStatement(column, text, recordNr)) > 0;
}

} // namespace palvik::editors
