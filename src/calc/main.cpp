#include "TfrmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calc"));
    TfrmMain window;
    window.show();
    window.activateWindow();
    return app.exec();
}
