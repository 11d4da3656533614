#pragma once

#include <QString>

namespace palvik::tools {

struct DemoOptions {
    int assets = 400;
    quint64 seed = 1;
    QString organisation = QStringLiteral("Näidisettevõte AS");
};

struct DemoSummary {
    int assets = 0;
    int users = 0;
    int locations = 0;
    int softwareSets = 0;
    int stocktakingRows = 0;
    int logRows = 0;
};

// Creates a new register at `path` (which must not exist) filled with realistic data, with every
// derived column as the program keeps it and a change log of how it came to be. The same options
// give the same file.
// Throws palvik::db::DbError when the file cannot be written.
DemoSummary writeDemoRegister(const QString& path, const DemoOptions& options);

} // namespace palvik::tools
