// main.cpp: starts the game program: start-up, then the main loop, which
// ends only through the program's exit routine.
#include <QApplication>

#include "game/shell/program.h"
#include "platform/progdir.h"
#include "shared/ui/form_support.h"
#include "shared/ui/qt_host.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qarn::RememberProgramPath(argv[0]);
    qarn::UseProgramFont();

    qarn::QtHost host;
    qarn::GameProgram program(host, qarn::ProgramFolder(), qarn::ProgramStem(),
                              QCoreApplication::arguments().mid(1));
    program.StartUp();
    program.RunForever();
}
