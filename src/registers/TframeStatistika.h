#pragma once

#include "statistics.h"

#include <QWidget>

#include <array>

class QComboBox;
class QMenu;
class QTableView;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {

class StatisticsChart;
class StatisticsModel;
class TframeNupud2;

// The statistics page (tag 94): the assets of the list it was opened from, counted by up to five
// grouping levels, with subtotals, a grand total and a chart of the first level.
class TframeStatistika : public QWidget {
    Q_OBJECT
public:
    explicit TframeStatistika(app::TfrmMain& main, QWidget* parent = nullptr);
    // Takes the ID query of the page that asked for statistics, restores the grouping lists and
    // builds the table.
    void start();

    QString paring() const { return m_paring; }
    QComboBox* gr(int i) const { return m_gr[size_t(i - 1)]; } // gr(1) … gr(5)
    QTableView* sg() const { return m_sg; }
    StatisticsModel* model() const { return m_model; }
    StatisticsChart* chart() const { return m_chart; }
    TframeNupud2* strip() const { return m_strip; }

    void buildTable();
    void btnCSVClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grChange(int list);
    stats::Positions positions() const;
    void savePositions();
    void applyWidths();
    void saveWidths();
    int maxColumnWidth() const;

    app::TfrmMain& m_main;
    QString m_paring;
    bool m_restoring = false;
    TframeNupud2* m_strip;
    std::array<QComboBox*, stats::kMaxLevels> m_gr{};
    QTableView* m_sg;
    StatisticsModel* m_model;
    StatisticsChart* m_chart;
    QMenu* m_menu;
};

// Tells the main window how to make statistics pages.
void registerStatisticsPage(app::TfrmMain& main);

} // namespace palvik::registers
