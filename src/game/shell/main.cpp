// main.cpp: starts the game program: start-up, then the main loop, which
// ends only through the program's exit routine.
#include <QApplication>

#include "game/shell/main_window.h"
#include "game/shell/program.h"
#include "platform/progdir.h"
#include "platform/start_up.h"
#include "shared/ui/form_support.h"
#include "shared/ui/qt_host.h"
#include "shared/ui/system_close.h"

int main(int argc, char* argv[]) {
    qarn::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    qarn::RememberProgramPath(argv[0]);
    qarn::UseProgramFont();
    qarn::UseJapaneseQtTexts();

    qarn::QtHost host;
    qarn::GameProgram program(host, qarn::ProgramFolder(), qarn::ProgramStem(),
                              QCoreApplication::arguments().mid(1));
    // A shutdown or a closed terminal closes the window as its close box
    // does: through the exit routine.
    qarn::SystemCloseRequests closeRequests([&program] { program.Window().close(); });
    program.StartUp();
    program.RunForever();
}
