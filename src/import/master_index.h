#pragma once

#include "asset_record.h"
#include "import_plan.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::import {

// IDs of the records an import is to create: above every ID of a register, so that a checked
// asset refers to them as to existing ones.
inline constexpr qint64 kPlannedIds = qint64(1) << 40;

// The register's classes, locations, departments, users and software titles by name (case and
// outer blanks not counting, as the register compares names), and those an import creates.
class MasterIndex {
    Q_DECLARE_TR_FUNCTIONS(palvik::import::MasterIndex)

public:
    void load(db::Connection& conn);

    struct ClassInfo {
        qint64 id = 0;
        QString name;
        bool software = false;
    };
    struct UserInfo {
        qint64 id = 0;
        QString name;
        qint64 departmentId = 0;
        QString department;
    };

    // New classes of these names keep account of software.
    void setSoftwareClasses(QSet<QString> keys) { m_softwareClasses = std::move(keys); }

    // The record of a name, planned when there is none yet. Names are given trimmed.
    ClassInfo klass(const QString& name);
    std::optional<ClassInfo> classById(qint64 id) const;
    // A location path, its levels as given ("A > B"): the location and every level above it.
    // nullopt with `error` set for a path with an empty level.
    std::optional<qint64> location(const QString& path, QString* error);
    // The path as it is stored (or will be): each level spelt as the register has it.
    QString locationPath(qint64 id) const;
    qint64 department(const QString& name);
    // A user of that name; a new one planned in `department` ("-" when empty).
    UserInfo user(const QString& name, const QString& department);
    std::optional<UserInfo> existingUser(qint64 id) const;
    qint64 title(const QString& name);
    bool hasTitle(const QString& name) const;

    // The installations of a software-set text ("A, B OEM"): titles found by name, a name with
    // ", " in it too; unknown names are planned as new titles. nullopt with `error` for a
    // title named twice or a name too long.
    std::optional<std::vector<editors::SoftwareRow>> software(const QString& text, QString* error);

    // What a planned record is created with besides its name (and a user's department).
    struct Details {
        bool active = true;
        bool software = false; // classes
        QString personalCode;  // users
        QString job;           // users
        QString comment;       // titles
        qint64 licences = 0;   // titles: one acquisition "Import" of this many
    };
    enum class Kind { Department, Class, Location, User, Title };
    // The record of a name (a location's path) when the register has it or it is planned.
    std::optional<qint64> find(Kind kind, const QString& name) const;
    // The details of a planned record; null for a record the register has.
    Details* planned(Kind kind, qint64 id);

    // Planning of a refused row is taken back.
    struct Mark {
        size_t departments = 0, classes = 0, locations = 0, users = 0, titles = 0;
    };
    Mark mark() const;
    void rollback(const Mark& mark);

    Missing missing() const;
    bool plansAnything() const;

    // Creates the planned records through their editors' checks and writes, inside the caller's
    // transaction: departments, classes, locations level by level, users, titles. Each then is
    // an existing record. Throws ImportFailed when an editor refuses one (another program made
    // it meanwhile).
    void create(db::Connection& conn, Outcome* outcome);

    // A record by name; public for the helpers that make them.
    struct Entry {
        qint64 id = 0;
        QString name;
        qint64 departmentId = 0; // users
        bool software = false;   // classes
        QString key;
        Details details;
    };

private:
    struct Records {
        QHash<QString, size_t> byKey; // into entries
        QHash<qint64, size_t> byId;
        std::vector<Entry> entries;
        size_t existing = 0; // entries before this are the register's own
        const Entry* find(const QString& name) const;
        const Entry* findId(qint64 id) const;
        // A new entry under `key`; returns its planned ID.
        qint64 plan(const QString& key, Entry e);
        void rollback(size_t size);
        void adopt(size_t index, qint64 id);
    };

    Records& records(Kind kind);
    const Records& records(Kind kind) const;

    Records m_departments;
    Records m_classes;
    Records m_locations;
    Records m_users;
    Records m_titles;
    QSet<QString> m_softwareClasses;
};

} // namespace palvik::import
