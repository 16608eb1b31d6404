#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/ProcessSetup.h"
#include "platform/QtServices.h"
#include "app/WindowTable.h"

#include <cstdio>

int main(int, char **argv) {
    if (!orb::SetUpProcess())
        std::fputs("Orbisan: a write past the file-size limit would end the program\n", stderr);
    // Software rendering, asked for before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // The program takes no arguments: Qt gets only the program's name.
    int argc = 1;
    char *args[] = {argv[0], nullptr};
    orb::Application app(argc, args);
    // Only the three end commands end the program, never the closing of a window.
    QApplication::setQuitOnLastWindowClosed(false);
    orb::InstallFontSubstitutions();
    orb::QtServices services;
    orb::installServices(&services);
    orb::StartUp();
    const int rc = app.exec();
    orb::CloseDown();
    orb::installServices(nullptr);
    return rc;
}
