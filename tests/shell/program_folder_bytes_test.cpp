// program_folder_bytes_test.cpp: both programs in a program folder whose
// name holds a byte that is not UTF-8: the real executables start there and
// keep running, and the game's start-up finds its help page there.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <chrono>

#include "game/shell/program.h"
#include "shared/ui/help_window.h"
#include "support/quick_host.h"
#include "support/real_programs.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 0xFF never occurs in UTF-8.
const std::string kOddFolderName = "Qarn\xFF";

fs::path OddProgramFolder(const TempFolder& dir) { return ProgramFolderCopy(dir, kOddFolderName); }

TEST(ProgramFolderBytes, TheRealProgramsStartAndKeepRunning) {
    TempFolder dir;
    const fs::path folder = OddProgramFolder(dir);

    // The game's start-up shows nothing at all: it has to keep running.
    Running game(folder / "Qarn");
    WaitWhileRunning(game, 5s);
    EXPECT_TRUE(game.Alive()) << game.End();

    // The editor's start-up ends by making its working copy, before the
    // window shows; a false "already running" box would stop it short.
    const fs::path workingCopy = folder / "$$WORK$$.QG$";
    Running editor(folder / "QarnEdit");
    WaitWhileRunning(editor, 20s, [&] { return fs::exists(workingCopy); });
    EXPECT_TRUE(fs::exists(workingCopy));
    EXPECT_TRUE(editor.Alive()) << editor.End();
}

TEST(ProgramFolderBytes, TheEditorOpensAFileNamedThereOnItsCommandLine) {
    TempFolder dir;
    const fs::path folder = OddProgramFolder(dir);
    const fs::path workingCopy = folder / "$$WORK$$.QG$";
    const auto gameFileSize = fs::file_size(folder / "GAME.DAT");
    // The name reaches the editor as the system's bytes; taken as text it
    // would name no file, and the editor would start untitled.
    Running editor(folder / "QarnEdit", {(folder / "GAME.DAT").native()});
    std::error_code ec;
    WaitWhileRunning(editor, 20s, [&] { return fs::file_size(workingCopy, ec) == gameFileSize; });
    EXPECT_EQ(fs::file_size(workingCopy, ec), gameFileSize);
    EXPECT_TRUE(editor.Alive()) << editor.End();
}

TEST(ProgramFolderBytes, TheGameStartsThereAndOpensItsHelpPage) {
    EnsureQtApp();
    TempFolder dir;
    const fs::path folder = OddProgramFolder(dir);
    QuickHost host;
    GameProgram program(host, folder, "Qarn", {});
    program.StartUp();
    ASSERT_NE(program.Help(), nullptr);
    program.Help()->ShowHelp(kHelpContents);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(program.Help()->isVisible());
    EXPECT_FALSE(program.Help()->Browser().toPlainText().isEmpty());
}

}  // namespace
}  // namespace qarn::test
