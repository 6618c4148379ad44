// temp_folder.h: a fuzz target's own folder of files, removed when the run ends.
#pragma once

#include <filesystem>
#include <string>

namespace qarn::fuzz {

// A fresh folder "qarn-fuzz-<name>-XXXXXX" in the temporary folder (TMPDIR),
// removed with everything in it when the object goes. A target keeps one in a
// static object: libFuzzer ends a run with exit(), on its time limit too,
// and so removes the folder.
class TempFolder {
public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qarn::fuzz
