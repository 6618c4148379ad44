// open_check.cpp: what makes a file unfit to be opened, and its message.
#include "editor/model/open_check.h"

#include <cstdio>
#include <system_error>

#include "editor/model/work_names.h"
#include "platform/open_file.h"
#include "shared/records.h"

namespace qarn {

namespace fs = std::filesystem;

namespace {

bool Readable(const fs::path& file) {
    std::FILE* f = OpenFile(file, "rb");
    if (f == nullptr) return false;
    char probe;
    std::fread(&probe, 1, 1, f);
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

}  // namespace

OpenProblem CheckOpenFile(const fs::path& file, const fs::path& programFolder) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st)) return OpenProblem::Missing;
    if (!fs::is_regular_file(st)) return OpenProblem::NotAFile;
    if (IsWorkFile(file, programFolder)) return OpenProblem::WorkFile;
    const auto size = fs::file_size(file, ec);
    if (ec) return OpenProblem::Unreadable;
    if (size % kGameRecLen != 0) return OpenProblem::WrongSize;
    return Readable(file) ? OpenProblem::None : OpenProblem::Unreadable;
}

std::string OpenProblemText(OpenProblem problem, const std::string& name) {
    switch (problem) {
    case OpenProblem::None:
        return {};
    case OpenProblem::Missing:
        return name + "\r\nこのファイルが見つかりません。";
    case OpenProblem::NotAFile:
        return name + "\r\nこれはゲームファイルではありません。";
    case OpenProblem::WorkFile:
        return name + "\r\nこれは QarnEdit の作業ファイルです。開くことはできません。";
    case OpenProblem::WrongSize:
        return name + "\r\nこれはゲームファイルではありません。\r\n（ファイルの大きさが " +
               std::to_string(kGameRecLen) + " バイトの倍数ではありません）";
    case OpenProblem::Unreadable:
        return name + "\r\nこのファイルを読み込めません。";
    }
    return {};
}

}  // namespace qarn
