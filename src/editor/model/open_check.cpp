// open_check.cpp: the editor's own side of the game-file rule, and its messages.
#include "editor/model/open_check.h"

#include <system_error>

#include "editor/model/work_names.h"

namespace qarn {

namespace fs = std::filesystem;

OpenProblem CheckOpenFile(const fs::path& file, const fs::path& programFolder) {
    std::error_code ec;
    // Only an existing file is compared with the working copy, and a working copy returns before
    // the game-file rule is run.
    if (fs::exists(file, ec) && IsWorkFile(file, programFolder)) return OpenProblem{{}, true};
    const GameFileCheck found = CheckGameFile(file);
    // An Empty finding becomes a default check so an empty file opens; every other finding passes
    // through unchanged.
    return OpenProblem{found.problem == GameFileProblem::Empty ? GameFileCheck{} : found, false};
}

std::string OpenProblemText(const OpenProblem& problem, const std::string& name) {
    if (problem.workFile) return name + "\r\nこれは QarnEdit の作業ファイルです。開くことはできません。";
    return GameFileProblemText(problem.file, name);
}

}  // namespace qarn
