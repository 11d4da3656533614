#pragma once

#include <QStringList>
#include <QTableWidget>

#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QValidator;

namespace palvik::editors {

// The editors' grid of numbered rows: the fixed "Jrk" column ("1.", "2.", …) and editable text
// columns. Enter walks right along a row, then to the next row's first column (after the last
// row, the first). Every cell edit and row command reports `edited`.
class RowGrid : public QTableWidget {
    Q_OBJECT
public:
    RowGrid(const QString& name, const QStringList& headers, QWidget* parent);

    // Column limits for typing and pasting: at most `maxLength` characters, and the validator's
    // text when given (the grid takes it over).
    void setColumnInput(int column, int maxLength, QValidator* validator = nullptr);
    // The rows, each with a cell per column; at least `minimum` rows, and always one empty row
    // after the given ones, so that nothing stored is dropped and one more can be typed.
    void setRows(const std::vector<QStringList>& rows, int minimum);
    std::vector<QStringList> rows() const;
    QString cell(int row, int column) const;
    // The last row with a non-empty cell; -1 for none.
    int lastUsedRow() const;

    // Writes the cell being typed into back, as leaving it would.
    void commitEditing();
    // "Lisa juurde": the cursor to the first column of the row after the last used one.
    void addRow();
    // "Kustuta rida": empties the current row.
    void clearRow();
    // "Liiguta ülespoole" (-1), "Liiguta allapoole" (1): swaps the current row with its
    // neighbour; the cursor moves along.
    void moveRow(int step);
    // The Enter walk from the current cell.
    void moveToNextCell();
    // The row buttons above the grid: `addCaption` (btnLisa), "Kustuta rida" (btnKustuta),
    // "Liiguta ülespoole" (btnYles), "Liiguta allapoole" (btnAlla), on the grid's parent.
    QHBoxLayout* rowButtons(const QString& addCaption);

signals:
    void edited(int column);
    // A left-button release in the header: the column widths may have changed.
    void headerReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCell(int row, int column, const QString& text);
    void labelRows(int from);

    QAbstractButton* m_corner = nullptr;
    bool m_filling = false;
};

} // namespace palvik::editors
