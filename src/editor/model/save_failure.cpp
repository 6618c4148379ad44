// save_failure.cpp: the message line of a failed save, by the system's reason.
#include "editor/model/save_failure.h"

#include <cerrno>

namespace qarn {

namespace {

constexpr const char* kCannotSave = "このファイルに保存できません。";

bool ProtectedOrMissing(const std::error_code& why) {
    if (why.category() != std::generic_category() && why.category() != std::system_category())
        return false;
    switch (why.value()) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
        return true;
    default:
        return false;
    }
}

// The reasons a user can act on, in Japanese; the system's own text (in
// English) follows in brackets for anyone who must look further.
const char* JapaneseReason(int error) {
    switch (error) {
    case ENOSPC: return "ディスクがいっぱいです";
    case EDQUOT: return "ディスクの使用量の上限を超えています";
    case EFBIG: return "ファイルが大きすぎます";
    case EIO: return "ディスクの読み書きでエラーが起きました";
    default: return nullptr;
    }
}

}  // namespace

std::string SaveFailureText(const std::error_code& why) {
    if (!why || ProtectedOrMissing(why))
        return std::string(kCannotSave) + "書き込みが禁止されているか、フォルダーがありません。";
    const char* reason = JapaneseReason(why.value());
    if (reason == nullptr) return std::string(kCannotSave) + "システムからの報告: " + why.message();
    return std::string(kCannotSave) + reason + "（" + why.message() + "）";
}

}  // namespace qarn
