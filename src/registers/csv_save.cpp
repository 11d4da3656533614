#include "csv_save.h"

#include "TfrmMain.h"
#include "list_model.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>

namespace palvik::registers {

void saveCsv(app::TfrmMain& main, const std::function<void(csv::Writer&)>& body) {
    const QString path = main.CSVfail();
    if (path.isEmpty())
        return;
    bool written = false;
    {
        struct WaitCursor {
            WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
            ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
        } wait;
        main.guarded([&] {
            csv::writeFile(path, body);
            written = true;
        });
    }
    if (written && main.TeadeKys(QCoreApplication::translate("palvik::registers::CsvSave",
                                                             "Kas avada loodud CSV fail?"),
                                 QStringLiteral("CSV"), false))
        main.Alusta(path);
}

std::vector<csv::ListColumn> visibleListColumns(const QTableView& grid, const ListModel& model) {
    std::vector<csv::ListColumn> columns;
    const QHeaderView* header = grid.horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (header->isSectionHidden(c) || model.resultColumn(c) < 0)
            continue;
        columns.push_back({model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                           model.resultColumn(c), model.kind(c)});
    }
    return columns;
}

} // namespace palvik::registers
