#include "stocktaking_load.h"

#include "connection.h"
#include "database.h"
#include "sql_dialect.h"

#include <unordered_map>

namespace palvik::stocktaking {
namespace {

qint64 storedDate(const QVariant& v) {
    bool ok = false;
    const qint64 d = v.toLongLong(&ok);
    return ok ? d : 0;
}

} // namespace

std::optional<StocktakingHeader> loadHeader(db::Connection& conn, qint64 id) {
    const qint64 absolute = id < 0 ? -id : id;
    const db::ResultSet rs = conn.database().query(
        QStringLiteral("SELECT * FROM PV_Inventuur WHERE ID=") + db::sqlNumber(absolute) + u';');
    if (rs.rows.empty())
        return std::nullopt;
    const QVariantList& row = rs.rows.front();
    const auto field = [&](const char* name) {
        return row.value(rs.columns.indexOf(QLatin1String(name)));
    };
    StocktakingHeader h;
    h.id = absolute;
    h.start = storedDate(field("KuupAlgus"));
    h.end = storedDate(field("KuupLopp"));
    h.name = db::fieldText(field("InvNimi")).trimmed();
    h.executor = db::fieldText(field("Teostaja")).trimmed();
    h.comment = db::fieldText(field("Markmed")).trimmed();
    return h;
}

QString assetQueryHead() {
    return QStringLiteral(
        "SELECT PV_Vara.ID, PV_Klass.Nimetus, PV_Vara.Tootja, PV_Vara.Mudel, PV_Vara.Invent_nr, "
        "PV_Vara.Seeria_nr, PV_Vara.Parameetrid, PV_Kasutaja.Kasutaja_Nimi, "
        "PV_Osakond.Osakonna_nimi, PV_Asukoht.Asukoht, PV_Inventuur_Abi.Olemas, PV_Vara.KlassID, "
        "PV_Vara.KasutajaID, PV_Kasutaja.OsakondID, PV_Vara.AsukohtID FROM (PV_Osakond "
        "INNER JOIN (PV_Asukoht INNER JOIN (PV_Kasutaja INNER JOIN (PV_Klass INNER JOIN PV_Vara "
        "ON PV_Klass.ID = PV_Vara.KlassID) ON PV_Kasutaja.ID = PV_Vara.KasutajaID) ON "
        "PV_Asukoht.ID = PV_Vara.AsukohtID) ON PV_Osakond.ID = PV_Kasutaja.OsakondID) INNER JOIN "
        "PV_Inventuur_Abi ON PV_Vara.ID = PV_Inventuur_Abi.VaraID WHERE "
        "PV_Inventuur_Abi.InventuurID=");
}

namespace {

// The shared texts of one master-data column by the row's ID: a name is looked up once per ID,
// not once per stocktaking row. IDs up to the table's largest index an array.
class SharedById {
public:
    SharedById(db::Database& db, const QString& table, int rows)
        : m_flat(flatSize(db, table, rows), kUnknown) {}

    quint32 get(RowStore& store, qint64 id, QByteArrayView utf8) {
        if (id >= 0 && id < qint64(m_flat.size())) {
            quint32& s = m_flat[size_t(id)];
            if (s == kUnknown)
                s = shared(store, utf8);
            return s;
        }
        const auto [it, fresh] = m_other.try_emplace(id, 0);
        if (fresh)
            it->second = shared(store, utf8);
        return it->second;
    }

private:
    static constexpr quint32 kUnknown = 0xffffffff;

    // Seen once per ID: no index of its bytes is needed beside the store's own of the texts.
    static quint32 shared(RowStore& store, QByteArrayView utf8) {
        return store.sharedText(QString::fromUtf8(utf8).trimmed());
    }

    // Sparse IDs (far more than rows) go to the map instead.
    static size_t flatSize(db::Database& db, const QString& table, int rows) {
        const qint64 most = db.value(QStringLiteral("SELECT Max(ID) FROM ") + table).toLongLong();
        return most >= 0 && most < 2 * qint64(rows) + 4096 ? size_t(most + 1) : 0;
    }

    std::vector<quint32> m_flat;
    std::unordered_map<qint64, quint32> m_other;
};

} // namespace

RowStore loadRows(db::Database& db, qint64 recordNr,
                  const std::function<void(int, int)>& progress) {
    // Result columns of the grid's columns 2 to 10: class, maker, model, inventory number,
    // serial number, user, department, location, parameters.
    static constexpr int kSource[kTexts] = {1, 2, 3, 4, 5, 7, 8, 9, 6};
    RowStore rows;
    // The stocktaking's rows by the index: at most that many assets, and room for them.
    const int most = recordNr > 0 ? db.value(QStringLiteral("SELECT Count(*) FROM "
                                                            "PV_Inventuur_Abi WHERE InventuurID=") +
                                             db::sqlNumber(recordNr))
                                        .toInt()
                                  : 0;
    rows.reserve(most);
    // Class, user, department and location by the IDs in result columns 11 to 14; maker and
    // model have none and are looked up by their text.
    std::array<std::optional<SharedById>, kShared> byId;
    const std::array<std::pair<int, const char*>, 4> keyed = {
        {{0, "PV_Klass"}, {3, "PV_Kasutaja"}, {4, "PV_Osakond"}, {5, "PV_Asukoht"}}};
    if (most > 0)
        for (const auto& [slot, table] : keyed)
            byId[size_t(slot)].emplace(db, QLatin1String(table), most);
    db::Statement st = db.prepare(assetQueryHead() + db::sqlNumber(recordNr) + u';');
    std::array<QByteArrayView, kTexts> texts;
    std::array<quint32, kShared> shared;
    for (int n = 0; st.step(); ++n) {
        if (progress && n % 1024 == 0)
            progress(n, most);
        for (int c = 0; c < kTexts; ++c)
            texts[size_t(c)] = st.utf8(kSource[c]);
        int key = 11;
        for (int k = 0; k < kShared; ++k) {
            const QByteArrayView text = texts[size_t(kSharedText[k])];
            shared[size_t(k)] = byId[size_t(k)]
                                    ? byId[size_t(k)]->get(rows, st.integer(key++), text)
                                    : rows.sharedUtf8(text);
        }
        // The flag as a number needs no text of its own.
        const QVariant flag = st.value(10);
        const bool plain = flag.typeId() == QMetaType::LongLong && (flag.toLongLong() & ~1) == 0;
        const QString other = plain ? QString() : db::fieldText(flag);
        rows.appendUtf8(st.integer(0), texts, shared,
                        plain ? QStringView(flag.toLongLong() ? u"1" : u"0") : QStringView(other));
    }
    return rows;
}

QStringList executors(db::Connection& conn) {
    QStringList out;
    db::Statement st = conn.database().prepare(
        QStringLiteral("SELECT DISTINCT Teostaja FROM PV_Inventuur ORDER BY Teostaja;"));
    while (st.step()) {
        // A blank stands for "none"; "Mari" and "Mari " are one name.
        const QString name = st.text(0).trimmed();
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    return out;
}

} // namespace palvik::stocktaking
