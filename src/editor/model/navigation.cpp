// navigation.cpp: the Game menu's moves between games and their enabling.
#include "editor/model/editor.h"

#include "platform/numbers.h"

namespace qarn {

namespace {

constexpr const char* kJumpPrompt = "ゲーム番号を入力してください。";
constexpr const char* kJumpTitle = "ゲーム番号の指定";
constexpr const char* kOutOfRange = "ゲーム番号が範囲を超えています。";

}  // namespace

GameMenuState Editor::GameMenu() const {
    const int id = WorkGame.GameId;
    // Game numbers are 16-bit: there is no game after 32767.
    return GameMenuState{id > 1, id < INT16_MAX, id < files_->GameRecCount};
}

void Editor::PrevGame() {
    const int target = WorkGame.GameId - 1;
    // Record 0 does not exist: reading it would end the program unsaved, so
    // the move stops after the report.
    if (target < 1) {
        ErrorExit(ErrorLogic, LogicPrevBelowFirst);
        return;
    }
    GotoGame(static_cast<int16_t>(target), true);
}

void Editor::NextGame() {
    if (!GameMenu().next) return;
    GotoGame(static_cast<int16_t>(WorkGame.GameId + 1), false);
}

void Editor::FirstGame() { GotoGame(1, true); }

void Editor::LastGame() {
    if (files_->GameRecCount < 1) return;  // no record to go to
    GotoGame(files_->GameRecCount, true);
}

// Jump never makes a new game: the number must name a record.
void Editor::JumpGame() {
    const int16_t count = files_->GameRecCount;
    const std::optional<std::string> text = ui_.InputText(kJumpPrompt, kJumpTitle, std::to_string(count > 0 ? count : 1));
    if (!text || text->empty()) return;
    const int32_t n = RoundI4(LeadingNumber(*text));
    if (n < 1 || n > count) {
        host_.MessageBox(kOutOfRange, MsgIcon::Exclamation, MsgButtons::Ok, kEditorCaption);
        return;
    }
    GotoGame(static_cast<int16_t>(n), true);
}

}  // namespace qarn
