// save_failure_test.cpp: the message line of a failed save always says the
// system's reason on a line of its own.
#include "editor/model/save_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/folder_lock.h"
#include "platform/system_error.h"
#include "platform/system_reason.h"

namespace qarn {
namespace {

TEST(SaveFailureText, SaysTheReasonOnALineOfItsOwn) {
    constexpr const char* kCannotSave = "このファイルに保存できません。";
    constexpr const char* kProtectedOrMissing = "書き込みが禁止されているか、フォルダーがありません。";
    const struct {
        std::error_code why;
        bool protectedOrMissing;
    } cases[] = {
        {std::error_code(EACCES, std::generic_category()), true},
        {std::error_code(EPERM, std::system_category()), true},
        {std::error_code(EROFS, std::generic_category()), true},
        {std::error_code(ENOENT, std::generic_category()), true},
        {std::error_code(ENOTDIR, std::generic_category()), true},
        {std::error_code(ENOSPC, std::generic_category()), false},
        {FolderBusyError(), false},
        {NotARegularFileError(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why.message());
        const std::string sentence = std::string(kCannotSave) + (c.protectedOrMissing ? kProtectedOrMissing : "");
        EXPECT_EQ(SaveFailureText(c.why), sentence + "\r\n" + SystemReasonText(c.why));
    }
}

// EPERM is the system refusing the operation itself (another user's file in
// a sticky folder), not a missing permission bit: it has words of its own.
TEST(SaveFailureText, TellsAnOperationNotPermittedApartFromAccessDenied) {
    const std::string denied = SaveFailureText(std::error_code(EACCES, std::generic_category()));
    const std::string notPermitted = SaveFailureText(std::error_code(EPERM, std::generic_category()));
    EXPECT_NE(denied.substr(denied.find("\r\n")), notPermitted.substr(notPermitted.find("\r\n")));
    EXPECT_NE(notPermitted.find("操作が許可されていません（"), std::string::npos) << notPermitted;
}

}  // namespace
}  // namespace qarn
