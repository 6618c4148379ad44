// fatal.cpp: the texts of the fatal codes and the report itself.
#include "game/engine/fatal.h"

#include "game/engine/game.h"

namespace qarn {

namespace {

struct FatalEntry {
    int16_t code;
    const char* text;
    bool showsValue;
};

constexpr FatalEntry kFatalTexts[] = {
    {FatalPath, "パス番号エラー ", true},
    {FatalCell, "セル番号エラー ", true},
    {FatalLogic, "内部ロジックエラー ", true},
    {FatalBrush, "CreateSolidBrush エラー ", false},
    {FatalSelect, "SelectObject エラー ", false},
    {FatalDelete, "DeleteObject エラー ", false},
    {FatalPen, "CreatePen エラー ", false},
    {FatalConfig, "構成ファイルエラー ", true},
    {FatalSound, "サウンドエラー ", true},
};

}  // namespace

std::string FatalText(int16_t code, int16_t value) {
    for (const FatalEntry& e : kFatalTexts) {
        if (e.code != code) continue;
        std::string text = e.text;
        if (e.showsValue) text += std::to_string(value);
        return text;
    }
    return "予期しないエラー ";
}

void FatalError(Game& g, int16_t code, int16_t value) {
    // A failing sound is the one fault the player may choose to live with.
    if (code == FatalSound && g.opt.OptSkipSoundError != 0) return;
    const std::string text = FatalText(code, value);
    g.host.MessageBox(text, MsgIcon::Critical, MsgButtons::Ok, "Qarn");
    if (code == FatalLogic) g.shell.DumpVariables(text);
    g.shell.ExitProgram("");
}

}  // namespace qarn
