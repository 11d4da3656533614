#pragma once

#include "demo_random.h"

#include <QDate>
#include <QString>

#include <vector>

namespace palvik::db {
class Database;
}

namespace palvik::tools {

// The change log of a demo register: the rows the program would have written while the register
// was kept, by a few people on a few computers, in the program's own texts. Rows are collected as
// the register is written and stored at the end, ordered by their time.
class DemoHistory {
public:
    explicit DemoHistory(quint64 seed) : m_rng(seed ^ 0x9E3779B97F4A7C15ull) {}

    void added(const QDate& date, const QString& kind, qint64 id, const QString& name,
               const QString& details = QString());
    void assetAdded(const QDate& date, qint64 id, const QString& number, const QString& details);
    // A move of an asset: its location and user before and after, and the movement row.
    void assetMoved(const QDate& date, qint64 id, const QString& number, const QString& fromPlace,
                    const QString& fromUser, const QString& toPlace, const QString& toUser,
                    const QString& basis);
    void assetWrittenOff(const QDate& date, qint64 id, const QString& number,
                         const QString& reason);
    void assetDisposed(const QDate& date, qint64 id, const QString& number);
    void stocktakingFilled(const QDate& date, qint64 id, const QString& name, int assets);
    void stocktakingEnded(const QDate& date, qint64 id, const QString& name);

    // Appends the rows to PV_Log inside the caller's transaction; returns how many.
    int write(db::Database& db);

private:
    struct Event {
        QDate date;
        QString kind;
        qint64 id;
        QString text;
    };
    void add(const QDate& date, const QString& kind, qint64 id, const QString& text);

    Rng m_rng;
    std::vector<Event> m_events;
};

} // namespace palvik::tools
