// temp_folder.h: a fresh program folder per test, removed again at its end.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace qarn::test {

// Each instance owns one folder under the system temp folder and removes it, with everything in
// it, when it goes. Copying is deleted so that no two instances remove the same folder.
class TempFolder {
public:
    TempFolder() {
        // The counter is shared by every instance in the process and is atomic, so two folders
        // made in one process never share a name. The pid keeps processes apart: pid 4100 gives
        // "qarn-shared-4100-0", then "qarn-shared-4100-1".
        static std::atomic<int> serial{0};
        path = std::filesystem::temp_directory_path() /
               ("qarn-shared-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        // Clears whatever an earlier process with the same pid left under this name, so each
        // instance starts from an empty folder.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path / name; }

    void Write(std::string_view name, const std::vector<uint8_t>& bytes) const {
        // trunc makes each Write replace the whole file rather than append to it; binary keeps
        // line ends byte for byte, so "\r\n" stays two bytes.
        std::ofstream out(path / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(std::string_view name, std::string_view text) const {
        std::ofstream out(path / name, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::vector<uint8_t> Read(std::string_view name) const {
        std::ifstream in(path / name, std::ios::binary);
        // A missing file leaves the stream failed, and the range is then empty, so the result is
        // an empty vector rather than an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string ReadText(std::string_view name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path path;
};

// The descriptors of this process that are open on file (Linux only: read
// from /proc/self/fd; elsewhere none are found).
inline std::vector<int> OpenDescriptorsOf(const std::filesystem::path& file) {
    std::vector<int> fds;
    std::error_code ec;
    // Resolving links here matters because each /proc/self/fd entry links to an absolute, resolved
    // path. A file that does not exist makes canonical fail, and the result is then empty.
    const auto target = std::filesystem::canonical(file, ec);
    if (ec) return fds;
    // Where /proc/self/fd cannot be opened, ec is set and the loop runs zero times.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkEc;
        // A link that cannot be read gives an empty path, which never equals the resolved target.
        if (std::filesystem::read_symlink(entry.path(), linkEc) == target)
            fds.push_back(std::stoi(entry.path().filename().string()));
    }
    return fds;
}

}  // namespace qarn::test
