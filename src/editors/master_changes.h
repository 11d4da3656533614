#pragma once

#include "change_log.h"
#include "class_editor.h"
#include "location_editor.h"
#include "software_title_editor.h"
#include "user_editor.h"

#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// The change-log rows of the master-data saves: `before` the record as its editor loads it from
// the register before the save (nothing for a new record or a copy), `after` what the save
// writes under `id`. A changed name is told as the record's own change ("Osakond 'IT' →
// 'IT-osakond'"), every other field after the record's name.
std::vector<db::LogEntry> classChanges(db::Connection& conn,
                                       const std::optional<ClassRecord>& before,
                                       const ClassRecord& after, qint64 id);
// `moved`: the locations below whose paths the rename changed.
std::vector<db::LogEntry> locationChanges(db::Connection& conn,
                                          const std::optional<LocationRecord>& before,
                                          const LocationRecord& after, qint64 id, int moved);
std::vector<db::LogEntry> userChanges(db::Connection& conn, const std::optional<UserRecord>& before,
                                      const UserRecord& after, qint64 id);
std::vector<db::LogEntry> departmentChanges(db::Connection& conn,
                                            const std::optional<DepartmentRecord>& before,
                                            const DepartmentRecord& after, qint64 id);
std::vector<db::LogEntry> titleChanges(db::Connection& conn,
                                       const std::optional<TitleRecord>& before,
                                       const TitleRecord& after, qint64 id);

// What a deletion of record `id` of the list `tag` removes, told with the record's identifying
// texts, since the record itself is gone afterwards; read before the deletion.
db::LogEntry deletionEntry(db::Connection& conn, int tag, qint64 id);

} // namespace palvik::editors
