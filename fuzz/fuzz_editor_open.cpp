// fuzz_editor_open.cpp: the editor's Open, and its moves and saves, on arbitrary files.
//
// Input: one byte of moves, then the bytes of the file the user opens. A file
// that the game-file rule refuses must be refused with a message; any other
// file must open, and every move, test run and save on it must end in a
// message at worst, never in a crash.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/editor/support/small_data.h"
#include "../tests/fakes/fake_editor_ui.h"
#include "../tests/fakes/fake_host.h"
#include "editor/model/editor.h"
#include "editor/model/open_check.h"
#include "temp_folder.h"

using namespace qarn;

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fuzz::TempFolder folder("editor");
    return folder.Path();
}

void Check(bool holds) {
    if (!holds) std::abort();
}

// The moves, one bit each, taken in this order after the file was opened.
enum : uint8_t {
    MoveNext = 1,
    MoveLast = 2,
    MoveJump = 4,
    MoveEdit = 8,
    MoveTest = 16,
    MoveSaveAs = 32,
    MoveClose = 64,
    MoveExit = 128,
};

void Play(Editor& ed, test::FakeEditorUi& ui, uint8_t moves) {
    if (moves & MoveNext) {
        ed.NextGame();
        ed.NextGame();
    }
    if (moves & MoveLast) ed.LastGame();
    if (moves & MoveJump) {
        ui.typed = {std::to_string(moves % 5)};
        ed.JumpGame();
    }
    if (moves & MoveEdit) {
        ed.WorkGame.Box[1][1] = BoxRec{test::Plain, 1, 0};
        ed.GameChanged = true;
    }
    if (moves & MoveTest) ed.TestRun();
    if (moves & MoveSaveAs) {
        ui.chosen = {(Folder() / "SAVED.QGM").string()};
        ed.SaveFileAs();
    }
    if (moves & MoveClose) ed.CloseFile();
    if (moves & MoveExit) ed.Exit();
    Check(ed.WorkGame.GameId >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t moves = data[0];
    const fs::path file = Folder() / "FUZZ.QGM";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const bool accepted = CheckOpenFile(file, Folder()).file.problem == GameFileProblem::None;

    test::FakeHost host;
    test::FakeEditorUi ui;
    Editor ed(host, ui, Folder());
    test::FillSmallCatalogue(*ed.cat);
    test::FillTwoSizes(ed.cfg);
    ed.MinRows = test::kSmallMinRows;
    try {
        ed.InitEditor();
        ed.OpenCommandFile("");
        ui.chosen = {file.string()};
        ed.OpenFile();
        Check(ed.FileName == (accepted ? file.string() : ""));
        Check(accepted ? host.messages.empty() : host.messages.size() == 1);
        Check(ed.WorkGame.GameId == 1);
        Play(ed, ui, moves);
    } catch (const test::ProcessExited&) {
    }
    return 0;
}
