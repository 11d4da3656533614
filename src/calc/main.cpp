#include "TfrmMain.h"
#include "calc_application.h"

int main(int argc, char* argv[]) {
    CalcApplication app(argc, argv);
    TfrmMain window;
    window.show();
    window.activateWindow();
    return app.exec();
}
