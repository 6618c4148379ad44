// outside_change.cpp: the question before a save replaces a named file that
// someone else (another editor, say) changed since this editor copied it.
#include "editor/model/outside_change.h"

#include <array>
#include <cstdio>
#include <system_error>

#include "editor/model/editor.h"
#include "editor/model/save_failure.h"
#include "platform/open_file.h"
#include "platform/replace_file.h"
#include "platform/utf8_path.h"

namespace qarn {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr uint64_t kFnvPrime = 1099511628211ULL;

std::string OverwriteQuestion(const std::string& file) {
    return file +
           "\r\nこのファイルは、開いてから（または前回保存してから）ほかのプログラムによって書き換えられています。"
           "\r\n\n上書きして保存しますか？\r\n\n「いいえ」を選ぶとファイルはそのまま残り、編集を続けられます。";
}

}  // namespace

std::optional<uint64_t> FileDigest(const fs::path& file) {
    std::FILE* f = OpenForReading(file);
    if (f == nullptr) return std::nullopt;
    uint64_t digest = kFnvOffset;
    std::array<unsigned char, 65536> chunk;
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), f)) > 0)
        for (size_t i = 0; i < got; ++i) digest = (digest ^ chunk[i]) * kFnvPrime;
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    if (!ok) return std::nullopt;
    return digest;
}

// Called when the working copy and the named file were just made equal.
void Editor::RememberNamedFile() { namedDigest_ = FileDigest(WorkFileName); }

// Only the named file is guarded: another destination holds nothing this
// editor read. A named file that is gone or unreadable has nothing to lose
// (an unreadable one fails at the copy and is reported there).
std::optional<uint64_t> Editor::ChangedOutside(const std::string& destination,
                                               std::optional<uint64_t> accepted) const {
    std::error_code ec;
    if (FileName.empty() || !fs::equivalent(PathFromUtf8(destination), PathFromUtf8(FileName), ec))
        return std::nullopt;
    const std::optional<uint64_t> now = FileDigest(PathFromUtf8(destination));
    return now == accepted ? std::nullopt : now;
}

// The check and the copy are one step under the folder's lock, so no other
// writer (another editor saving the same file) comes between them. The user
// is asked, and told of a failure, without the lock: nobody else's save
// waits for an answer. A file changed again while the question was open is
// asked about again.
bool Editor::SaveTo(const std::string& destination) {
    std::optional<uint64_t> accepted = namedDigest_;
    for (;;) {
        std::optional<uint64_t> changed;
        std::string problem;
        {
            const ReplaceLock lock(PathFromUtf8(destination));
            if (lock.Error()) {
                problem = SaveFailureText(lock.Error());
            } else if (!(changed = ChangedOutside(destination, accepted))) {
                problem = CopyOut(destination);
                if (problem.empty()) RememberNamedFile();
            }
        }
        if (!changed) {
            if (problem.empty()) return true;
            host_.MessageBox(destination + "\r\n" + problem + "\r\n\n変更はまだ保存されていません。",
                             MsgIcon::Exclamation, MsgButtons::Ok, kEditorCaption);
            return false;
        }
        if (host_.MessageBox(OverwriteQuestion(destination), MsgIcon::Question, MsgButtons::YesNo,
                             kEditorCaption) != MsgResult::Yes) {
            // The file on disk stays, so the games here are not in it.
            FileChanged = true;
            return false;
        }
        accepted = changed;
    }
}

}  // namespace qarn
