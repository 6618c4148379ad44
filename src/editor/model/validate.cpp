// validate.cpp: CheckGame, IsFixedBox and the question after a failed check.
#include "editor/model/validate.h"

#include <algorithm>

namespace qarn {

namespace {

// The cell's attributes, or none for a blank box or an invalid cell (which is
// reported first).
int16_t AttrOf(const GameCheck& check, const BoxRec& box) {
    if (box.Cell == 0) return 0;
    if (!check.cat.IsCellValid(box.Cell)) {
        if (check.invalidCell) check.invalidCell(box.Cell);
        return 0;
    }
    return check.cat.CellDim[box.Cell].Cellattr;
}

std::string SizeText(int w, int h) { return "(" + std::to_string(w) + " × " + std::to_string(h) + ")"; }
std::string PlaceText(int x, int y) { return "(" + std::to_string(x) + " ， " + std::to_string(y) + ")"; }

// A start or goal cell must face into the region, never across its border.
bool FacesOut(int x, int y, int rot, int w, int h) {
    return (x == 0 && rot == 2) || (x == w - 1 && rot == 0) || (y == 0 && rot == 3) || (y == h - 1 && rot == 1);
}

// The violation of one region size, or "".
std::string CheckSize(const GameCheck& check, int w, int h) {
    const std::string s = SizeText(w, h);
    int empty = 0;
    int starts = 0;
    int goals = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const BoxRec& box = check.game.Box[x][y];
            if (box.Cell == 0) {
                ++empty;
                continue;
            }
            const int16_t attr = AttrOf(check, box);
            const bool out = FacesOut(x, y, box.Rot, w, h);
            const std::string facing = "セルの数が " + s + " のとき " + PlaceText(x, y) + " のセルが端に向いています。";
            if (attr & AttrHook) {
                ++starts;
                if (out) return facing;
            }
            if (attr & AttrGoal) {
                ++goals;
                if (out) return facing;
            }
        }
    }
    if (empty == 0) return "空きセルが " + s + " の範囲にありません。";
    if (empty > 1) return "空きセルが " + s + " の範囲に２つ以上あります。";
    if (starts == 0 && IsFixedBox(check, 0, 0)) return "セルの数が " + s + " のとき入口が塞がっています。";
    if (goals == 0 && IsFixedBox(check, 0, h - 1)) return "セルの数が " + s + " のとき出口が塞がっています。";
    return {};
}

}  // namespace

bool IsFixedBox(const GameCheck& check, int x, int y) {
    if (x < 0 || x >= kBoardCols || y < 0 || y >= kBoardRows) return false;
    return (AttrOf(check, check.game.Box[x][y]) & AttrFixed) != 0;
}

std::string CheckGame(const GameCheck& check) {
    const int rows = std::clamp<int>(check.cfg.ScreenSizeLine, 0, static_cast<int>(check.cfg.ScreenSize.size()));
    for (int k = 0; k < rows; ++k) {
        // A size outside the board would read past the stored boxes: it is
        // checked as the nearest size the board has.
        const int w = std::clamp<int>(check.cfg.ScreenSize[k][ScreenNumBoxX], 1, kBoardCols);
        const int h = std::clamp<int>(check.cfg.ScreenSize[k][ScreenNumBoxY], 1, kBoardRows);
        if (std::string violation = CheckSize(check, w, h); !violation.empty()) return violation;
    }
    return {};
}

CheckAnswer CheckGameAsk(const GameCheck& check, bool ask, Host& host, std::string_view caption) {
    const std::string violation = CheckGame(check);
    if (violation.empty()) return CheckAnswer::Valid;
    if (ask) {
        const std::string text = violation + "\r\n\n" + "この面の編集を継続しますか？" + "\r\n\n" +
                                 "「いいえ」を選ぶとこの面の変更は無効になります。";
        const MsgResult r = host.MessageBox(text, MsgIcon::Exclamation, MsgButtons::YesNo, caption);
        return r == MsgResult::Yes ? CheckAnswer::KeepEditing : CheckAnswer::DropChanges;
    }
    host.MessageBox(violation + "\r\n\n" + "修正してから再度実行してください。", MsgIcon::Exclamation, MsgButtons::Ok,
                    caption);
    return CheckAnswer::KeepEditing;
}

}  // namespace qarn
