#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace palvik::app {
class IniStore;
}

namespace palvik::registers {

// "Määra kuvatavad veerud": ticks the catalogue columns a register list shows.
class TfrmVeeruConf : public QDialog {
    Q_OBJECT
public:
    TfrmVeeruConf(QWidget* owner, const app::IniStore& store, int tag);
    // Flips the value of a row, as a click in its check-box column does.
    void toggleRow(int row);
    QTableWidget* Grid1() const { return m_grid; }

private:
    void paintRow(int row);
    void updateOk();
    void btnOKClick();

    const app::IniStore& m_store;
    int m_tag;
    QStringList m_values;
    QTableWidget* m_grid;
    QPushButton* m_ok;
};

} // namespace palvik::registers
