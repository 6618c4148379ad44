// qt_file_name.h: a path as Qt's file functions take it, naming the same file.
#pragma once

#include <QString>
#include <filesystem>

namespace qarn {

// Qt turns a file name into the system's bytes as UTF-8, so a name holding
// bytes that are not UTF-8 comes back with replacement characters: another
// file. Such a path's folder is reached through a descriptor of this process
// kept open on it ("/proc/self/fd/N/file"), a name of plain ASCII that Qt
// passes on unchanged. Meant for files the program reaches through Qt (help
// page, sounds, programs it starts); for text shown to the user, the
// replacement characters are good enough.
QString QtFileName(const std::filesystem::path& file);

}  // namespace qarn
