#include "report_pages.h"

#include "TframeAruanne.h"
#include "TframeSeade.h"
#include "TfrmMain.h"
#include "column_catalogue.h"
#include "csv_save.h"
#include "list_model.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace palvik::reports {
namespace {

void copyList(registers::TframeSeade& list, ReportInputs& in) {
    const registers::ListModel& model = *list.model();
    const registers::Catalogue cat = registers::catalogue(list.tag());
    in.query = list.commandText();
    in.memo = list.Memo1();
    in.rowCountHint = model.rowCount();
    for (const registers::csv::ListColumn& c :
         registers::visibleListColumns(*list.DBGrid1(), model))
        for (int n = 0; n < cat.size(); ++n)
            if (model.resultColumn(n) == c.resultColumn)
                in.columns.push_back({cat.fields[n], c.title});
}

// Titles first, then every row, columns in the order the grid shows them; which rows the grid
// shows in bold and which columns it aligns right.
void copyGrid(const QAbstractItemView& grid, ReportInputs& in) {
    std::vector<QStringList>& out = in.grid;
    const QAbstractItemModel* model = grid.model();
    if (!model)
        return;
    const auto* table = qobject_cast<const QTableView*>(&grid);
    const QHeaderView* header = table ? table->horizontalHeader() : nullptr;
    std::vector<int> order;
    for (int v = 0; v < model->columnCount(); ++v)
        order.push_back(header ? header->logicalIndex(v) : v);
    QStringList titles;
    for (int c : order)
        titles << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    out.push_back(titles);
    in.gridColumns = order;
    in.boldRows.assign(1, false);
    in.rightColumns.assign(order.size(), false);
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        bool bold = false;
        for (size_t i = 0; i < order.size(); ++i) {
            const QModelIndex index = model->index(r, order[i]);
            cells << index.data(Qt::DisplayRole).toString();
            const QVariant font = index.data(Qt::FontRole);
            bold = bold || (font.isValid() && font.value<QFont>().bold());
            const QVariant align = index.data(Qt::TextAlignmentRole);
            if (r == 0 && align.isValid() && (align.toInt() & Qt::AlignRight))
                in.rightColumns[i] = true;
        }
        out.push_back(cells);
        in.boldRows.push_back(bold);
    }
}

} // namespace

ReportInputs copyReportInputs(QWidget* source, int kind, qint64 recordId) {
    ReportInputs in;
    in.kind = kind;
    in.recordId = recordId;
    if (!source)
        return in;
    if (isListKind(kind)) {
        if (auto* list = qobject_cast<registers::TframeSeade*>(source))
            copyList(*list, in);
        return in;
    }
    if (kind == kKindStocktaking || kind == kKindStatistics)
        if (const auto* sg = source->findChild<QAbstractItemView*>(QStringLiteral("sg")))
            copyGrid(*sg, in);
    if (kind == kKindStocktaking) {
        if (const auto* combo = source->findChild<QComboBox*>(QStringLiteral("ComboOlemas")))
            for (int i = 0; i < combo->count(); ++i)
                in.present << combo->itemText(i);
        applyPresence(in.grid, in.present);
    }
    return in;
}

void registerReportPage(app::TfrmMain& main) {
    main.registerPage(
        app::tags::Aruanne,
        [](app::TfrmMain& m, int kind) -> QWidget* {
            // The page asking for the report hands itself over just before; it must be of the
            // kind asked for.
            const QPointer<QWidget> source = m.takeSourcePage();
            const qint64 record = m.takeReportRecordId();
            if (!source || m.pageTag(source) != kind)
                return nullptr;
            return new TframeAruanne(m, copyReportInputs(source, kind, record));
        },
        [](QWidget* page, int kind) { static_cast<TframeAruanne*>(page)->Algus(kind); });
}

} // namespace palvik::reports
