/*
 * Collects the change log of a demo register in memory and stores it in one go. Each recording
 * method turns a change into one or more texts, and all of them end in add(), which appends to
 * m_events. write() then draws a keeper and a time of day for each event from m_rng, sorts the
 * rows by date and time and hands them to appendLogRows. Nothing is drawn before write(), so the
 * order of the recording calls decides which draws an event gets. write() does not empty m_events,
 * so it is meant to be called once, after the last recording call.
 */
#include "demo_history.h"

#include "change_texts.h"
#include "database.h"
#include "encodings.h"

#include <algorithm>

namespace palvik::tools {
namespace {

using namespace editors::changes;

// Who kept the register, and where: the IT staff most of the time.
struct Keeper {
    const char* user;
    const char* computer;
    // Share of the log rows, relative to the sum of the weights: with 5 + 2 + 3 + 1 = 11 the first
    // keeper gets about 5 rows of 11.
    int weight;
};
constexpr Keeper kKeepers[] = {
    {"kertu.kask", "IT-01", 5},
    {"ulo.mannik", "LADU-02", 2},
    {"mari.maasikas", "IT-03", 3},
    {"jaan.tamm", "TARTU-01", 1},
};

QString label(qint64 id, const QString& number) {
    return assetLabel(number, id) + QStringLiteral(": ");
}

} // namespace

void DemoHistory::add(const QDate& date, const QString& kind, qint64 id, const QString& text) {
    // An invalid date is replaced by 2 January 2006, because write() converts and sorts by the
    // date of every event.
    m_events.push_back({date.isValid() ? date : QDate(2006, 1, 2), kind, id, text});
}

void DemoHistory::added(const QDate& date, const QString& kind, qint64 id, const QString& name,
                        const QString& details) {
    // Without details the text ends at "lisatud", with no empty brackets after it.
    add(date, kind, id,
        recordLabel(kind, name) + QStringLiteral(": lisatud") +
            (details.isEmpty() ? QString() : QStringLiteral(" (") + details + u')'));
}

void DemoHistory::assetAdded(const QDate& date, qint64 id, const QString& number,
                             const QString& details) {
    add(date, QStringLiteral("Vara"), id,
        label(id, number) + QStringLiteral("lisatud (") + details + u')');
}

void DemoHistory::assetMoved(const QDate& date, qint64 id, const QString& number,
                             const QString& fromPlace, const QString& fromUser,
                             const QString& toPlace, const QString& toUser, const QString& basis) {
    const QString who = label(id, number);
    // Each text that fieldChanges returns becomes a log row of its own, with the asset label in
    // front.
    for (const QString& change : fieldChanges(
             {{QStringLiteral("Asukoht"), fromPlace}, {QStringLiteral("Kasutaja"), fromUser}},
             {{QStringLiteral("Asukoht"), toPlace}, {QStringLiteral("Kasutaja"), toUser}}))
        add(date, QStringLiteral("Vara"), id, who + change);
    // The movement is compared with an empty list, so it is described as a new row. Its texts are
    // joined into one event, unlike the field changes above.
    add(date, QStringLiteral("Vara"), id,
        who + rowTexts(
                  QStringLiteral("Liikumine"),
                  compareRows({}, {{{QStringLiteral("Kuupäev"), dateText(db::TeisendaKuup2(date))},
                                    {QStringLiteral("Asukoht"), toPlace},
                                    {QStringLiteral("Kasutaja"), toUser},
                                    {QStringLiteral("Alus"), basis}}}))
                  .join(QString()));
}

void DemoHistory::assetWrittenOff(const QDate& date, qint64 id, const QString& number,
                                  const QString& reason) {
    const QString who = label(id, number);
    // The state before is an asset not written off, with no date and no reason. The date serves
    // twice: as the day of the log rows and as the new value of the write-off date.
    const QStringList changes =
        fieldChanges({{QStringLiteral("Maha kantud"), yesNo(false)},
                      {QStringLiteral("Mahakandmise kuupäev"), QString()},
                      {QStringLiteral("Mahakandmise põhjus"), QString()}},
                     {{QStringLiteral("Maha kantud"), yesNo(true)},
                      {QStringLiteral("Mahakandmise kuupäev"), dateText(db::TeisendaKuup2(date))},
                      {QStringLiteral("Mahakandmise põhjus"), reason}});
    for (const QString& change : changes)
        add(date, QStringLiteral("Vara"), id, who + change);
}

void DemoHistory::assetDisposed(const QDate& date, qint64 id, const QString& number) {
    add(date, QStringLiteral("Vara"), id,
        label(id, number) + fieldChanges({{QStringLiteral("Utiliseeritud"), yesNo(false)}},
                                         {{QStringLiteral("Utiliseeritud"), yesNo(true)}})
                                .join(QString()));
}

void DemoHistory::stocktakingFilled(const QDate& date, qint64 id, const QString& name, int assets) {
    add(date, QStringLiteral("Inventuur"), id,
        recordLabel(QStringLiteral("Inventuur"), name) + QStringLiteral(": lisatud ") +
            counted(assets, "vara", "vara"));
}

void DemoHistory::stocktakingEnded(const QDate& date, qint64 id, const QString& name) {
    add(date, QStringLiteral("Inventuur"), id,
        recordLabel(QStringLiteral("Inventuur"), name) + QStringLiteral(": ") +
            fieldChanges({{QStringLiteral("Lõppkuupäev"), QString()}},
                         {{QStringLiteral("Lõppkuupäev"), dateText(db::TeisendaKuup2(date))}})
                .join(QString()));
}

int DemoHistory::write(db::Database& db) {
    std::vector<db::LogRow> rows;
    rows.reserve(m_events.size());
    int total = 0;
    // Summed here, so a keeper can be added or reweighted in the table alone.
    for (const Keeper& k : kKeepers)
        total += k.weight;
    for (const Event& e : m_events) {
        // Weighted choice: pick is 0 to 10 and each keeper passed takes its weight off. A pick of
        // 6 passes the first (6 - 5 = 1) and stops at the second, as 1 < 2. Since pick is below
        // the total, the loop ends within the table.
        int pick = m_rng.below(total);
        const Keeper* keeper = kKeepers;
        while (pick >= keeper->weight)
            pick -= (keeper++)->weight;
        // Hours run from 8 to 17 inclusive, so the latest possible time is 17:59:59.
        const int kell = db::logTime(QTime(m_rng.between(8, 17), m_rng.below(60), m_rng.below(60)));
        rows.push_back({0, db::TeisendaKuup2(e.date), kell, QLatin1String(keeper->user), QString(),
                        QLatin1String(keeper->computer), e.kind, e.id, e.text});
    }
    // Numbered in the order they happened, as the program numbers them.
    std::stable_sort(rows.begin(), rows.end(), [](const db::LogRow& a, const db::LogRow& b) {
        // Events of one day are ordered by their drawn times, not by the order of recording. The
        // stable sort keeps the recorded order only where date and time are both equal.
        return a.kuup != b.kuup ? a.kuup < b.kuup : a.kell < b.kell;
    });
    db::appendLogRows(db, rows);
    return int(rows.size());
}

} // namespace palvik::tools
