#pragma once

#include <QChartView>
#include <QString>

#include <utility>
#include <vector>

namespace palvik::registers {

// Bars of the first grouping level's counts beside the statistics grid.
class StatisticsChart : public QChartView {
    Q_OBJECT
public:
    // More groups than this show as the largest ones and one bar "muud".
    static constexpr int kMaxBars = 25;

    explicit StatisticsChart(QWidget* parent = nullptr);
    // levelTitle names the grouped property; bars in the order they are listed.
    void showBars(const QString& levelTitle, const std::vector<std::pair<QString, qint64>>& bars);
    // The category labels as shown, top to bottom.
    QStringList labels() const { return m_labels; }

private:
    QStringList m_labels;
};

} // namespace palvik::registers
