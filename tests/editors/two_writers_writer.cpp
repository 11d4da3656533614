// One of the programs of the two-writers test: adds COUNT new assets, each with two movements
// and a software title, through the asset editor's save, to the register at REGISTER. The assets
// carry the maker WRITER and the inventory numbers WRITER-1 … WRITER-COUNT; the change log names
// WRITER as their user. Exit 0 when every save went through; otherwise the message on stderr.
#include "asset_save.h"
#include "connection.h"

#include <QCoreApplication>

#include <cstdio>

using namespace palvik;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString writer = args[2];
    const int count = args[3].toInt();
    db::Connection conn;
    QString detail;
    if (!conn.Yhenda(args[1], &detail)) {
        std::fprintf(stderr, "%s\n", qPrintable(detail));
        return 1;
    }
    // The other writer holds the lock only for one save at a time: waiting is always right.
    conn.database().setBusyRetry([] { return true; });
    conn.database().setLogAuthor({writer, {}, QStringLiteral("arvuti-") + writer});
    for (int i = 1; i <= count; ++i) {
        editors::AssetRecord r;
        r.recordNr = 0;
        for (int t = 0; t < editors::kAssetTabCount; ++t)
            r.tabs[t] = editors::TabState::Loaded;
        r.setState(editors::AssetTab::Yld, editors::TabState::Changed);
        r.general.klassId = 2;
        r.general.klass = QStringLiteral("Arvuti");
        r.general.tootja = writer;
        r.general.inventNr = QStringLiteral("%1-%2").arg(writer).arg(i);
        r.movements = {{1, 20130110, 2, 2, "Tartu", "Mari Mets", "IT", "Ost"},
                       {2, 20130210, 2, 2, "Tartu", "Mari Mets", "IT", writer}};
        r.setState(editors::AssetTab::Asukoht, editors::TabState::Changed);
        r.software = {{1, QStringLiteral("Office"), i % 2 == 0}};
        r.setState(editors::AssetTab::Tarkvara, editors::TabState::Changed);
        try {
            const editors::SaveOutcome out = editors::saveAsset(conn, r, 20130215);
            if (!out.saved) {
                std::fprintf(stderr, "%s %d: %s\n", qPrintable(writer), i,
                             qPrintable(out.stop.message));
                return 1;
            }
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "%s %d: %s\n", qPrintable(writer), i, qPrintable(e.message()));
            return 1;
        }
    }
    return 0;
}
