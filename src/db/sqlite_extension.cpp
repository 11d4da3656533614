// Loadable extension: `.load palvik_sqlite` in the sqlite3 shell makes a register readable there.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "sqlite_functions.h"

extern "C" {

__attribute__((visibility("default"))) int
sqlite3_palviksqlite_init(sqlite3* db, char** errMsg, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    int rc = palvik::sqlfn::registerAll(db);
    if (rc != SQLITE_OK && errMsg)
        *errMsg = sqlite3_mprintf("palvik_sqlite: registration failed (%d)", rc);
    return rc;
}

__attribute__((visibility("default"))) int
sqlite3_extension_init(sqlite3* db, char** errMsg, const sqlite3_api_routines* api)
{
    return sqlite3_palviksqlite_init(db, errMsg, api);
}
}
