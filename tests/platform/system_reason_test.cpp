// system_reason_test.cpp: the system's reasons for a failed file operation
// as the user reads them: in Japanese where there are words for them, the
// system's own text always beside.
#include "platform/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>

#include "platform/folder_lock.h"
#include "platform/system_error.h"

namespace qarn {
namespace {

TEST(SystemReason, KnownReasonsAreInJapaneseWithTheSystemsTextInBrackets) {
    struct Case {
        int error;
        const char* words;
    };
    const Case cases[] = {
        {EACCES, "アクセスが拒否されました"},
        {EPERM, "操作が許可されていません"},
        {EROFS, "読み取り専用のディスクです"},
        {ENOENT, "ファイルまたはフォルダーが見つかりません"},
        {ENOTDIR, "パスの途中がフォルダーではありません"},
        {EISDIR, "フォルダーです"},
        {ENOSPC, "ディスクがいっぱいです"},
#ifdef EDQUOT
        {EDQUOT, "ディスクの使用量の上限を超えています"},
#endif
        {EFBIG, "ファイルが大きすぎます"},
        {EIO, "ディスクの読み書きでエラーが起きました"},
        {EMFILE, "開いているファイルが多すぎます"},
        {ENFILE, "開いているファイルが多すぎます"},
        {ENAMETOOLONG, "ファイル名が長すぎます"},
    };
    for (const Case& c : cases) {
        for (const std::error_category* category : {&std::generic_category(), &std::system_category()}) {
            const std::error_code why(c.error, *category);
            SCOPED_TRACE(why.message());
            EXPECT_EQ(SystemReasonText(why), std::string(c.words) + "（" + why.message() + "）");
        }
    }
}

// The program's own reasons: a writer that gave up waiting for another, a
// pipe or device where a file should be, and a link where a lock file should be.
TEST(SystemReason, TheProgramsOwnReasonsAreInJapaneseToo) {
    const struct {
        std::error_code why;
        const char* words;
    } cases[] = {
        {FolderBusyError(), "ほかのプログラムがこのフォルダーに書き込み中です"},
        {NotARegularFileError(), "通常のファイルではありません"},
        {SymbolicLinkError(), "シンボリックリンクです"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(SystemReasonText(c.why), std::string(c.words) + "（" + c.why.message() + "）");
    }
}

// A lock file at fault is named before the reason, which it still compares
// equal to; without Japanese words the system's text names it.
TEST(SystemReason, ALockFileAtFaultIsNamed) {
    const std::error_code busy(EBUSY, std::generic_category());
    const struct {
        std::error_code reason;
        std::string text;
    } cases[] = {
        {std::make_error_code(std::errc::is_a_directory),
         "ロックファイル .qarn-lock: フォルダーです（" + std::make_error_code(std::errc::is_a_directory).message() +
             "）"},
        {NotARegularFileError(), "ロックファイル .qarn-lock: 通常のファイルではありません（not a regular file）"},
        {SymbolicLinkError(), "ロックファイル .qarn-lock: シンボリックリンクです（a symbolic link）"},
        {busy, "システムからの報告: .qarn-lock: " + busy.message()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.message());
        const std::error_code why = LockFileError(c.reason);
        EXPECT_EQ(SystemReasonText(why), c.text);
        EXPECT_EQ(why, c.reason.default_error_condition());
        EXPECT_EQ(LockFileReason(why), c.reason);
        EXPECT_FALSE(IsErrorNumber(why)) << "told apart from a failure of the file written";
    }
    EXPECT_EQ(LockFileReason(busy), std::nullopt);
}

// Without Japanese words the system's text stands alone, said to be the
// system's; a code of another kind is never read as a system error of the
// same number.
TEST(SystemReason, OtherReasonsGiveTheSystemsText) {
    for (const std::error_code why : {std::error_code(EBUSY, std::generic_category()),
                                      std::make_error_code(std::io_errc::stream)}) {
        SCOPED_TRACE(why.message());
        EXPECT_EQ(SystemReasonText(why), "システムからの報告: " + why.message());
    }
}

}  // namespace
}  // namespace qarn
