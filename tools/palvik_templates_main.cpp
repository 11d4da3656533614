// palvik-templates FOLDER: writes the templates Uus03.set, Uus04.set and Uus05.set from which the
// program makes new registers.
#include "maintenance.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: palvik-templates FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    try {
        for (int number : {3, 4, 5})
            palvik::db::writeTemplate(palvik::db::templatePath(folder, number), number);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
