#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>
#include <vector>

namespace palvik::reports {

// Report kinds that are not register lists.
inline constexpr int kKindAsset = 11;
inline constexpr int kKindStocktaking = 23;
inline constexpr int kKindStatistics = 94;
bool isListKind(int kind);

// A visible list column in grid order: the list query's field and the column's title.
struct ListField {
    QString field;
    QString caption;
};

// What a report is made from, copied once from the page that asked for it: later changes of
// that page do not reach the report.
struct ReportInputs {
    int kind = 0;
    // List kinds.
    QString query; // the whole list query as the list last ran it
    QString memo;  // the HTML description of the list's conditions
    std::vector<ListField> columns;
    int rowCountHint = 0; // rows the list showed; the progress range
    // Stocktaking and statistics: every cell of the page's grid in its shown order, titles first,
    // with the rows the grid shows in bold and the columns it aligns right.
    std::vector<QStringList> grid;
    std::vector<bool> boldRows;
    std::vector<bool> rightColumns;
    // The page model's column at each grid position: what a column is, whatever its title says
    // in the interface language. Empty: the positions are the columns.
    std::vector<int> gridColumns;
    // Stocktaking: the present flags of the grid's rows ("1" present).
    QStringList present;
    // Asset and stocktaking.
    qint64 recordId = 0;
};

// "jah" or "ei" as the report prints a flag.
QString yesOrNo(bool yes);
// The stocktaking grid's column 1 as the report prints it: "jah" for a present row, else "ei".
void applyPresence(std::vector<QStringList>& grid, const QStringList& present);

// The report page's choices.
struct ReportOptions {
    QString title; // never empty: the register name stands in
    QString description;
    QString author;
    bool dated = true;
    QString dateText;       // the date as the picker shows it
    bool conditions = true; // ticked and enabled (list kinds)
    bool border = true;
    bool numbered = true;    // ticked and enabled (list kinds)
    bool pageNumbers = true; // the printout's footer
    // Asset report sections: Üldandmed, Parameetrid, Tarkvara, Hooldus / remont,
    // Asukoht / kasutaja, Failid, Märkmed, Mahakandmine, Inventuurid.
    std::array<bool, 9> sections{true, true, true, true, true, true, true, true, true};
    bool shortParameters = false; // c21
    bool markOem = false;         // c31
    bool lastMaintenance = false; // c41
    bool currentPlace = false;    // c51
    bool lastStocktaking = true;  // c91
    // Stocktaking columns 2 to 10.
    std::array<bool, 9> stocktakingColumns{true, true, true, true, true, true, true, true, true};
};

// The report font; a size outside 9..20 counts as 12.
struct ReportStyle {
    QString font = QStringLiteral("Arial");
    int size = 12;
    int dateFormatNr = 1;
};
int validFontSize(int size);

// The record a report is about was deleted after its page opened.
class RecordGone : public std::runtime_error {
public:
    RecordGone() : std::runtime_error("record gone") {}
};

} // namespace palvik::reports
