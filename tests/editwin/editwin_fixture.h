// editwin_fixture.h: the editor window on a program folder of its own with
// the build's data, a host whose message boxes give scripted answers, and a
// window whose chooser, input box and process start are scripted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editor/window/edit_window.h"
#include "fakes/fake_host.h"
#include "shared/qt_app.h"
#include "shared/temp_folder.h"
#include "shared/ui/qt_host.h"

namespace qarn::test {

// The real host, but message boxes are recorded and answered from a script
// (OK when it runs out), the end of the process is thrown (after the window
// let go of what it holds), and drawing calls can be made to fail.
class ScriptHost : public QtHost {
public:
    MsgResult MessageBox(std::string_view text, MsgIcon, MsgButtons, std::string_view) override;
    [[noreturn]] void EndProcess(int code) override { throw ProcessExited{code}; }
    bool GdiFails(GdiCall call) override { return failing.has_value() && *failing == call; }

    std::deque<MsgResult> answers;
    std::vector<std::string> messages;
    std::optional<GdiCall> failing;
};

class ScriptWindow : public EditWindow {
public:
    using EditWindow::EditWindow;
    std::string ChooseFile(const FileChoice& choice) override;
    std::optional<std::string> InputText(std::string_view, std::string_view, std::string_view) override;
    bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) override;

    bool realDialogs = false;        // the window's own chooser and input box
    std::deque<std::string> chosen;  // "" cancels
    std::vector<FileChoice> choices;
    std::deque<std::string> typed;
    struct Start {
        std::filesystem::path program;
        std::vector<std::string> args;
    };
    std::vector<Start> starts;
    bool startWorks = true;

    // Box drags: the pointer's place in the dragged picture, and where the
    // drag is let go over the board (none: elsewhere).
    std::vector<QPoint> drags;
    std::optional<QPointF> dropAt;

protected:
    void RunDrag(const QPixmap& picture, QPoint hotSpot) override;
};

class EditWindowTest : public ::testing::Test {
protected:
    EditWindowTest();
    ~EditWindowTest() override;

    // Makes the window and runs its start-up with this command line.
    void Start(const std::string& commandLine = "");
    // Shows the window at zoom 1/1 as the active one: shortcuts and keys
    // reach only the active window.
    void ShowActive();
    // A copy of the build's GAME.DAT in the test folder; its path (UTF-8).
    std::string CopyGames(const std::string& name);
    // An edit of the game on screen that keeps it valid: its title changes.
    void Edit(const std::string& title);
    std::string Caption() const;
    bool Enabled(const char* item) const;

    TempFolder dir;
    ScriptHost host;
    std::unique_ptr<ScriptWindow> win;
};

}  // namespace qarn::test
