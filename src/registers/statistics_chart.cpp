#include "statistics_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace palvik::registers {
namespace {

constexpr int kMaxLabel = 32;

// A readable label; the axis needs every label to be different.
QString barLabel(const QString& value, const QStringList& taken) {
    QString label = value.size() > kMaxLabel ? value.left(kMaxLabel - 1) + QChar(0x2026) : value;
    while (taken.contains(label))
        label += u' ';
    return label;
}

} // namespace

StatisticsChart::StatisticsChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chartStatistika"));
    setRenderHint(QPainter::Antialiasing);
    showBars(QString(), {});
}

void StatisticsChart::showBars(const QString& levelTitle,
                               const std::vector<std::pair<QString, qint64>>& bars) {
    // A new chart each time: axes removed from a chart leave their labels drawn behind.
    auto* c = new QChart;
    c->setAnimationOptions(QChart::NoAnimation);
    c->legend()->hide();
    c->setMargins(QMargins(4, 4, 4, 4));
    m_labels.clear();

    auto* set = new QBarSet(tr("Kokku"));
    QStringList categories;
    qint64 largest = 0;
    // A horizontal series draws its first bar at the bottom: listed from the end, the first
    // group stands at the top as in the grid.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
        const QString label = barLabel(it->first, categories);
        categories << label;
        *set << double(it->second);
        largest = std::max(largest, it->second);
    }
    for (auto it = categories.crbegin(); it != categories.crend(); ++it)
        m_labels << *it;
    set->setLabelColor(palette().color(QPalette::WindowText));

    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setBarWidth(0.7);
    c->addSeries(series);

    auto* groups = new QBarCategoryAxis;
    groups->append(categories);
    groups->setTitleText(levelTitle);
    c->addAxis(groups, Qt::AlignLeft);
    series->attachAxis(groups);

    auto* counts = new QValueAxis;
    counts->setTitleText(tr("Kokku"));
    counts->setLabelFormat(QStringLiteral("%d"));
    // Room for the value labels beyond the longest bar; whole numbers only.
    counts->setRange(0, std::max<qint64>(1, largest + largest / 8 + 1));
    counts->applyNiceNumbers();
    c->addAxis(counts, Qt::AlignBottom);
    series->attachAxis(counts);

    QChart* old = chart();
    setChart(c); // the view gives up the old chart without deleting it
    delete old;
}

} // namespace palvik::registers
