// editwin_fixture.cpp: the editor window on a program folder of the test's own.
#include "editwin_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "editor/window/board_picture.h"

#include "platform/utf8_path.h"

namespace qarn::test {

namespace {

// The build's program folder: the constructor copies its data files into each test's own folder.
const std::filesystem::path kBuildFolder = QARN_PROGRAM_DIR;

}  // namespace

// Every message is recorded. Answers are taken from the front of the script, and Ok is returned
// once it is empty.
MsgResult ScriptHost::MessageBox(std::string_view text, MsgIcon, MsgButtons, std::string_view) {
    messages.emplace_back(text);
    if (answers.empty()) return MsgResult::Ok;
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
}

// Every choice is recorded, even when the real dialog runs. Scripted names are used in order, and
// an empty queue gives "", which cancels.
std::string ScriptWindow::ChooseFile(const FileChoice& choice) {
    choices.push_back(choice);
    if (realDialogs) return EditWindow::ChooseFile(choice);
    if (chosen.empty()) return "";
    std::string r = chosen.front();
    chosen.pop_front();
    return r;
}

std::optional<std::string> ScriptWindow::InputText(std::string_view prompt, std::string_view title,
                                                   std::string_view text) {
    if (realDialogs) return EditWindow::InputText(prompt, title, text);
    // With nothing left to type, the input acts as cancelled.
    if (typed.empty()) return std::nullopt;
    std::string r = typed.front();
    typed.pop_front();
    return r;
}

// No process is launched; the call is recorded, and startWorks decides the result.
bool ScriptWindow::StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
    starts.push_back({program, args});
    return startWorks;
}

void ScriptWindow::RunDrag(const QPixmap&, QPoint hotSpot) {
    drags.push_back(hotSpot);
    // Without dropAt the drag ends with no events, as if let go off the board.
    if (!dropAt) return;
    QMimeData* data = NewBoxDragData();
    // The events a real drag brings its target: enter, move, drop.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(dropAt->toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers each event synchronously, so the data can be deleted right after the
    // drop.
    QApplication::sendEvent(&Board(), &enter);
    QDragMoveEvent move(dropAt->toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Board(), &move);
    QDropEvent drop(*dropAt, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Board(), &drop);
    delete data;
}

EditWindowTest::EditWindowTest() {
    EnsureQtApp();
    // The configuration and cell data are copied so each test works on a folder of its own.
    for (const char* name : {"QARN.CFG", "CELL.DAT"})
        std::filesystem::copy_file(kBuildFolder / name, dir / name);
}

EditWindowTest::~EditWindowTest() {
    // The working copy's lock goes with the window.
    win.reset();
}

void EditWindowTest::Start(const std::string& commandLine) {
    // Any earlier window is replaced by a new one.
    win = std::make_unique<ScriptWindow>(host, dir.path, "QarnEdit");
    win->StartUp(commandLine);
}

void EditWindowTest::ShowActive() {
    win->SetZoom(1);
    win->show();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
}

std::string EditWindowTest::CopyGames(const std::string& name) {
    // Overwriting lets a test copy the games to the same name twice.
    std::filesystem::copy_file(kBuildFolder / "GAME.DAT", dir / name, std::filesystem::copy_options::overwrite_existing);
    return Utf8FromPath(dir / name);
}

void EditWindowTest::Edit(const std::string& title) {
    // The title is padded with spaces to kTitleLen, and GameChanged marks the game as edited.
    win->Model().WorkGame.GameTitle = title + std::string(kTitleLen - title.size(), ' ');
    win->Model().GameChanged = true;
}

std::string EditWindowTest::Caption() const { return win->windowTitle().toStdString(); }

bool EditWindowTest::Enabled(const char* item) const { return win->Item(item)->isEnabled(); }

}  // namespace qarn::test
