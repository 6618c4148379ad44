// progdir.cpp: the running executable's folder and name, from the platform.
#include "platform/progdir.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

#include <string>
#include <system_error>

namespace qarn {
namespace {

namespace fs = std::filesystem;

fs::path& RememberedPath() {
    static fs::path path;
    return path;
}

// What the platform says the executable is; empty when it cannot say.
fs::path PlatformExecutable() {
    std::error_code ec;
#if defined(_WIN32)
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0 || n >= buf.size()) return {};
    buf.resize(n);
    return fs::path(buf);
#elif defined(__APPLE__)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string buf(size, '\0');
    if (_NSGetExecutablePath(buf.data(), &size) != 0) return {};
    buf.resize(buf.find('\0') == std::string::npos ? buf.size() : buf.find('\0'));
    fs::path p = fs::canonical(buf, ec);
    return ec ? fs::path(buf) : p;
#else
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // A program file replaced while it runs (a rebuild) is reported with this
    // mark; the settings files must not take it into their names.
    constexpr std::string_view kDeleted = " (deleted)";
    std::string s = p.native();
    if (s.ends_with(kDeleted) && !fs::exists(p, ec)) s.resize(s.size() - kDeleted.size());
    return fs::path(s);
#endif
}

fs::path Executable() {
    static const fs::path platform = PlatformExecutable();
    return platform.empty() ? RememberedPath() : platform;
}

bool IsSeparator(fs::path::value_type c) {
    return c == '/' || c == fs::path::preferred_separator;
}

}  // namespace

fs::path FullPath(const fs::path& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal();
}

void RememberProgramPath(const fs::path& argv0) { RememberedPath() = FullPath(argv0); }

fs::path ProgramFolder() { return Executable().parent_path(); }

std::string ProgramStem() {
    // path::stem() drops what follows the last dot, like the Windows name
    // without its extension ("Qarn.exe" -> "Qarn").
    const std::u8string stem = Executable().stem().u8string();
    return std::string(stem.begin(), stem.end());
}

fs::path InFolder(const fs::path& folder, std::string_view name) {
    const fs::path file(std::u8string(name.begin(), name.end()));
    if (folder.empty()) return file;
    fs::path joined = folder;
    if (!IsSeparator(folder.native().back())) joined += fs::path::preferred_separator;
    joined += file;
    return joined;
}

}  // namespace qarn
