// temp_folder.cpp: a fuzz target's own folder of files, removed when the run ends.
#include "temp_folder.h"

#include <cstdlib>
#include <system_error>

namespace qarn::fuzz {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& name) {
    // mkdtemp picks a name no other run holds, so targets run side by side
    // never share or remove each other's files.
    std::string dir = (fs::temp_directory_path() / ("qarn-fuzz-" + name + "-XXXXXX")).string();
    if (!mkdtemp(dir.data())) std::abort();
    path_ = dir;
}

TempFolder::~TempFolder() {
    std::error_code ec;  // what cannot be removed stays; the run is over either way
    fs::remove_all(path_, ec);
}

}  // namespace qarn::fuzz
