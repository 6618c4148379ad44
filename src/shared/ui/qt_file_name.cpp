// qt_file_name.cpp: paths handed to Qt, their bytes kept.
#include "shared/ui/qt_file_name.h"

#include <QFile>
#include <map>
#include <mutex>

#if !defined(_WIN32)
#include <fcntl.h>
#endif

namespace qarn {

namespace {

namespace fs = std::filesystem;

#if !defined(_WIN32)
QString Decoded(const fs::path& file) {
    const std::string& bytes = file.native();
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool SurvivesQt(const fs::path& file) {
    const std::string& bytes = file.native();
    return QFile::encodeName(Decoded(file)) ==
           QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A descriptor on an existing file or folder, opened once and kept for the
// life of the process: Qt may reach the file through it at any later time.
// -1 when it cannot be opened.
int Descriptor(const fs::path& file) {
    static std::mutex guard;
    static std::map<fs::path, int> opened;
    const std::lock_guard<std::mutex> lock(guard);
    const auto known = opened.find(file);
    if (known != opened.end()) return known->second;
    const int fd = ::open(file.c_str(), O_PATH | O_CLOEXEC);
    if (fd >= 0) opened.emplace(file, fd);
    return fd;
}

QString Alias(int fd) { return QStringLiteral("/proc/self/fd/%1").arg(fd); }
#endif

}  // namespace

QString QtFileName(const fs::path& file) {
#if defined(_WIN32)
    return QString::fromStdWString(file.native());
#else
    if (SurvivesQt(file)) return Decoded(file);
    // The folder's descriptor and the name in it: the file need not exist.
    const fs::path name = file.filename();
    if (!name.empty() && SurvivesQt(name)) {
        const fs::path folder = file.parent_path();
        const int fd = Descriptor(folder.empty() ? fs::path(".") : folder);
        if (fd >= 0) return Alias(fd) + QLatin1Char('/') + Decoded(name);
    }
    // An odd name of its own: only a file that exists can be reached.
    const int fd = Descriptor(file);
    return fd >= 0 ? Alias(fd) : Decoded(file);
#endif
}

}  // namespace qarn
