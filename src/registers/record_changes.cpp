/*
 * Finds the change-log record kind of an editor page and turns one record's log rows into display
 * texts, in the order recordLog delivers them.
 */
#include "record_changes.h"

#include "change_log.h"
#include "column_catalogue.h"
#include "encodings.h"

namespace palvik::registers {

QString editorRecordKind(int editorTag) {
    // Editor tags are odd, one above their list's tag: 11 belongs to list 10.
    const int list = editorTag - 1;
    if (editorTag % 2 == 0 || list == kTagLogi || !isRegisterTag(list))
        return {};
    return registerWord(list);
}

std::vector<ChangeRow> recordChanges(db::Database& db, const QString& kind, qint64 recordId,
                                     int dateFormatNr) {
    std::vector<ChangeRow> out;
    for (const db::LogRow& r : db::recordLog(db, kind, recordId)) {
        // The role is added only when it differs from the user: user a with role b shows as "a
        // (b)".
        const QString who = r.role.isEmpty() || r.role == r.user
                                ? r.user
                                : QStringLiteral("%1 (%2)").arg(r.user, r.role);
        out.push_back({db::TeisendaKuup3(r.kuup, dateFormatNr), db::logTimeText(r.kell), who,
                       r.computer, r.text});
    }
    return out;
}

} // namespace palvik::registers
