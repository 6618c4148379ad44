// error_exit.cpp: the texts of the editor's error codes and the report itself.
#include "editor/model/error_exit.h"

#include "editor/model/editor.h"

namespace qarn {

namespace {

struct ErrorEntry {
    int16_t code;
    const char* text;
    bool showsValue;
};

constexpr ErrorEntry kErrorTexts[] = {
    {ErrorCell, "セル番号エラー ", true},
    {ErrorLogic, "内部ロジックエラー ", true},
    {ErrorBrush, "CreateSolidBrush エラー ", false},
    {ErrorSelect, "SelectObject エラー ", false},
    {ErrorDelete, "DeleteObject エラー ", false},
    {ErrorPen, "CreatePen エラー ", false},
    {ErrorConfig, "構成ファイルエラー ", true},
};

}  // namespace

std::string ErrorExitText(int16_t code, int16_t value) {
    for (const ErrorEntry& e : kErrorTexts) {
        if (e.code != code) continue;
        std::string text = e.text;
        if (e.showsValue) text += std::to_string(value);
        return text;
    }
    return "予期しないエラー ";
}

void Editor::ErrorExit(int16_t code, int16_t value) {
    host_.MessageBox(ErrorExitText(code, value), MsgIcon::Critical, MsgButtons::Ok, kEditorCaption);
    // Raised again while an exit is asking (its validation meets the same bad
    // cell): that exit carries on with its own prompt. Starting another exit
    // from inside it would ask again and again without end.
    if (exiting_) return;
    Exit();
}

}  // namespace qarn
