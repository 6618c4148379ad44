// save_failure.cpp: the message line of a failed save, by the system's reason.
#include "editor/model/save_failure.h"

#include <cerrno>

#include "platform/system_reason.h"

namespace qarn {

namespace {

constexpr const char* kCannotSave = "このファイルに保存できません。";

bool ProtectedOrMissing(const std::error_code& why) {
    if (!IsErrorNumber(why)) return false;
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

}  // namespace

std::string SaveFailureText(const std::error_code& why) {
    const std::string sentence =
        std::string(kCannotSave) + (!why || ProtectedOrMissing(why) ? "書き込みが禁止されているか、フォルダーがありません。" : "");
    return why ? FailureWithReason(sentence, why) : sentence;
}

}  // namespace qarn
