// test_run.cpp: the test file's record 1 and the start of the game on it.
#include "editor/model/test_run.h"

#include <cstdio>

#include "editor/model/editor.h"
#include "platform/open_file.h"
#include "platform/utf8_path.h"
#include "shared/program_files.h"

namespace qarn {

namespace {

constexpr const char* kTestSwitch = "/T";

}  // namespace

bool WriteTestGame(const std::filesystem::path& file, const GameRec& game) {
    // Opened for reading and writing, so later records stay; made when missing.
    std::FILE* f = OpenOrMakeFile(file, "r+b");
    if (f == nullptr) return false;
    const auto bytes = EncodeGame(game);
    bool ok = std::fseek(f, 0, SEEK_SET) == 0 && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
              std::fflush(f) == 0;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// The game on screen is tried as it is, written or not; nothing of the
// editor's own state changes. A failure is told and the editor goes on: the
// working copy still holds the user's work.
void Editor::TestRun() {
    if (CheckGameAsk(false) != CheckAnswer::Valid) return;
    if (!WriteTestGame(InFolder(folder_, kTestFileName), WorkGame)) {
        host_.MessageBox("一時ファイル 処理エラー", MsgIcon::Critical, MsgButtons::Ok, kEditorCaption);
        return;
    }
    const std::filesystem::path game = ProgramFile(folder_, kGameProgramName);
    if (!ui_.StartProgram(game, {kTestSwitch}))
        host_.MessageBox(Utf8FromPath(game) + "\r\nゲームプログラムを起動できません。", MsgIcon::Exclamation,
                         MsgButtons::Ok, kEditorCaption);
}

}  // namespace qarn
