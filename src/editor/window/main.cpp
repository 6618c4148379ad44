// main.cpp: starts the editor: the window's start-up, then Qt's event loop;
// the editor ends only through its Exit, whoever asks for the close.
#include <QApplication>

#include "editor/window/edit_window.h"
#include "platform/progdir.h"
#include "shared/ui/form_support.h"
#include "shared/ui/qt_host.h"
#include "shared/ui/system_close.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qarn::RememberProgramPath(argv[0]);
    qarn::UseProgramFont();
    qarn::UseJapaneseQtTexts();

    qarn::QtHost host;
    qarn::EditWindow window(host, qarn::ProgramFolder(), qarn::ProgramStem());
    // A shutdown or a closed terminal closes the window as its close box
    // does: the exit with its save prompt.
    qarn::SystemCloseRequests closeRequests([&window] { window.close(); });
    window.StartUp(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).toStdString());
    window.show();
    return QApplication::exec();
}
