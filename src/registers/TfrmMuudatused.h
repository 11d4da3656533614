#pragma once

#include <QDialog>

class QTableWidget;

namespace palvik::registers {

struct ChangeRow;

// "Muudatused": one record's change-log rows, newest first, to read; nothing in it writes.
class TfrmMuudatused : public QDialog {
    Q_OBJECT
public:
    TfrmMuudatused(const QString& title, const std::vector<ChangeRow>& rows, QWidget* parent);
    QTableWidget* grid() const { return m_grid; }

private:
    QTableWidget* m_grid;
};

} // namespace palvik::registers
