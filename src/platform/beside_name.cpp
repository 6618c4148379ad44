// beside_name.cpp: a target's name cut to leave room for a suffix, and the
// new files made beside it.
#include "platform/beside_name.h"

#include <atomic>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace qarn {

namespace {

constexpr std::string_view kTempTag = ".~qarn-tmp-";

// Room for the tag and the longest id and serial is kept under the name
// limit, so that a target of any length gets a new file beside it.
constexpr size_t kTempRoom = kTempTag.size() + 10 + 1 + 10;

// Names tried before the folder is taken for one that makes no new file:
// another writer's file under a name is there only if it reused this
// process's id.
constexpr unsigned kNameTries = 16;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string NameStem(const std::filesystem::path& target, size_t suffixBytes) {
    std::string name = target.filename().native();
    const size_t room = suffixBytes < kNameMax ? kNameMax - suffixBytes : 0;
    if (name.size() <= room) return name;
    size_t cut = room;
    while (cut > 0 && IsContinuationByte(name[cut])) --cut;
    name.resize(cut);
    return name;
}

std::filesystem::path BesideName(const std::filesystem::path& target, std::string_view suffix) {
    return target.parent_path() / (NameStem(target, suffix.size()) + std::string(suffix));
}

int MakeBeside(const std::filesystem::path& target, std::filesystem::path& temp, int flags, mode_t mode) {
    static std::atomic<unsigned long> serial{0};
    const std::string prefix =
        NameStem(target, kTempRoom) + std::string(kTempTag) + std::to_string(::getpid()) + "-";
    for (unsigned attempt = 0; attempt < kNameTries; ++attempt) {
        temp = target.parent_path() / (prefix + std::to_string(serial++));
        const int fd = ::open(temp.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool IsNewFileName(std::string_view name) {
    const size_t tag = name.rfind(kTempTag);
    if (tag == std::string_view::npos) return false;
    const std::string_view rest = name.substr(tag + kTempTag.size());
    const size_t dash = rest.find('-');
    return dash != std::string_view::npos && AllDigits(rest.substr(0, dash)) && AllDigits(rest.substr(dash + 1));
}

pid_t WriterOf(std::string_view name) {
    std::string_view rest = name.substr(name.rfind(kTempTag) + kTempTag.size());
    rest = rest.substr(0, rest.find('-'));
    pid_t pid = 0;
    for (const char digit : rest) {
        if (pid > (std::numeric_limits<pid_t>::max() - 9) / 10) return 0;
        pid = pid * 10 + (digit - '0');
    }
    return pid;
}

}  // namespace qarn
