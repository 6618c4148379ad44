// main.cpp: starts the editor: the window's start-up, then Qt's event loop;
// the editor ends only through its Exit, whoever asks for the close.
#include <QApplication>
#include <string>

#include "editor/window/edit_window.h"
#include "platform/progdir.h"
#include "platform/start_up.h"
#include "shared/ui/form_support.h"
#include "shared/ui/qt_host.h"
#include "shared/ui/system_close.h"

namespace {

// The arguments joined by blanks, as the system gave their bytes: a file
// name need not be UTF-8, and Qt's own list of them would turn such a name
// into one that names no file. QApplication has already taken its own
// options out of argv.
std::string CommandLine(int argc, char* argv[]) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

int main(int argc, char* argv[]) {
    qarn::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    qarn::RememberProgramPath(argv[0]);
    qarn::UseProgramFont();
    qarn::UseJapaneseQtTexts();

    qarn::QtHost host;
    qarn::EditWindow window(host, qarn::ProgramFolder(), qarn::ProgramStem());
    // A shutdown or a closed terminal closes the window as its close box
    // does: the exit with its save prompt.
    qarn::SystemCloseRequests closeRequests([&window] { window.close(); });
    window.StartUp(CommandLine(argc, argv));
    window.show();
    return QApplication::exec();
}
