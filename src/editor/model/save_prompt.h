// save_prompt.h: the save prompt's decision, apart from its dialogs.
#pragma once

#include "platform/host.h"

namespace qarn {

inline constexpr const char* kSavePromptText = "ファイルが更新されています。\r\n\n保存しますか？";

enum class SaveWish { Save, Skip, Cancel };

// The prompt asks only when nothing forces the save and games were written
// into the working copy since it last agreed with the named file.
constexpr bool SavePromptAsks(bool force, bool fileChanged) { return !force && fileChanged; }

// What the prompt does; answer counts only when the prompt asked (Yes saves,
// No skips, anything else cancels).
constexpr SaveWish DecideSaveWish(bool force, bool fileChanged, MsgResult answer) {
    if (!SavePromptAsks(force, fileChanged)) return force ? SaveWish::Save : SaveWish::Skip;
    if (answer == MsgResult::Yes) return SaveWish::Save;
    if (answer == MsgResult::No) return SaveWish::Skip;
    return SaveWish::Cancel;
}

}  // namespace qarn
