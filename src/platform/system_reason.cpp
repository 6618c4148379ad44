// system_reason.cpp: Japanese words for the system's reasons a user can act on.
#include "platform/system_reason.h"

#include <cerrno>
#include <optional>

#include "platform/folder_lock.h"
#include "platform/system_error.h"

namespace qarn {

namespace {

const char* JapaneseReason(int error) {
    switch (error) {
    case EACCES: return "アクセスが拒否されました";
    // Not a permission the file lacks, but an operation the system refuses
    // whatever the modes (another user's file in a sticky folder).
    case EPERM: return "操作が許可されていません";
    case EROFS: return "読み取り専用のディスクです";
    case ENOENT: return "ファイルまたはフォルダーが見つかりません";
    case ENOTDIR: return "パスの途中がフォルダーではありません";
    case EISDIR: return "フォルダーです";
    case ENOSPC: return "ディスクがいっぱいです";
#ifdef EDQUOT
    case EDQUOT: return "ディスクの使用量の上限を超えています";
#endif
    case EFBIG: return "ファイルが大きすぎます";
    case EIO: return "ディスクの読み書きでエラーが起きました";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます";
    case ENAMETOOLONG: return "ファイル名が長すぎます";
    default: return nullptr;
    }
}

}  // namespace

bool IsErrorNumber(const std::error_code& why) {
    return why.category() == std::generic_category() || why.category() == std::system_category();
}

std::string SystemReasonText(const std::error_code& why) {
    const std::optional<std::error_code> inLockFile = LockFileReason(why);
    const std::error_code reason = inLockFile.value_or(why);
    const char* words = reason == FolderBusyError()        ? "ほかのプログラムがこのフォルダーに書き込み中です"
                        : reason == NotARegularFileError() ? "通常のファイルではありません"
                        : reason == SymbolicLinkError()    ? "シンボリックリンクです"
                        : IsErrorNumber(reason)            ? JapaneseReason(reason.value())
                                                           : nullptr;
    // why's own text names the lock file.
    if (words == nullptr) return "システムからの報告: " + why.message();
    const std::string where = inLockFile ? "ロックファイル " + std::string(kFolderLockFileName) + ": " : "";
    return where + words + "（" + reason.message() + "）";
}

std::string FailureWithReason(std::string_view sentence, const std::error_code& why) {
    return std::string(sentence) + "\r\n" + SystemReasonText(why);
}

}  // namespace qarn
