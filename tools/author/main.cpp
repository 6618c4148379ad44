// main.cpp: qarn_author, the tool that builds the game's data files from data/.
//
//   qarn_author catalogues <data folder> <program folder>   PATH.DAT, CELL.DAT
//   qarn_author tracks <data folder>                         tracks of every cell picture frame
//   qarn_author paths <data folder>                          every path's dots, one per line
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cell_source.h"
#include "path_source.h"
#include "record_output.h"
#include "text_source.h"

namespace fs = std::filesystem;
using namespace qarn::author;

namespace {

int Usage() {
    std::cerr << "usage: qarn_author catalogues <data folder> <program folder>\n"
                 "       qarn_author tracks <data folder>\n"
                 "       qarn_author paths <data folder>\n";
    return 2;
}

void BuildCatalogues(const fs::path& data, const fs::path& out) {
    const auto paths = LoadPathSources(data / "paths");
    const auto cells = LoadCellSources(data / "cells");
    WriteFileAtomically(out / "PATH.DAT", PathFileBytes(paths));
    WriteFileAtomically(out / "CELL.DAT", CellFileBytes(cells));
}

void PrintTracks(const fs::path& data) {
    static const char* sideNames[] = {"E", "S", "W", "N"};
    for (const CellSource& cell : LoadCellSources(data / "cells")) {
        for (int frame = 0; frame < cell.frames; ++frame) {
            std::cout << "cell " << cell.rec.CellId << " frame " << frame << ":";
            for (const CellTrack& t : TracksOfFrame(cell.rec, frame))
                std::cout << " " << t.path << "@" << sideNames[t.side];
            std::cout << "\n";
        }
    }
}

void PrintPaths(const fs::path& data) {
    for (const qarn::PathRec& p : LoadPathSources(data / "paths")) {
        std::cout << "path " << p.PathId << " dir " << p.PathDir << " len " << p.PathLen << " mid "
                  << p.PathMid << "\n";
        for (int i = 0; i < p.PathLen; ++i) {
            const auto& d = p.Dot[i];
            std::cout << "  " << i << ": " << int(d.Xx) << "," << int(d.Yy) << " h" << int(d.Angle);
            if (d.Flag) std::cout << " f" << int(d.Flag);
            std::cout << "\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "catalogues") {
            BuildCatalogues(args[1], args[2]);
        } else if (args.size() == 2 && args[0] == "tracks") {
            PrintTracks(args[1]);
        } else if (args.size() == 2 && args[0] == "paths") {
            PrintPaths(args[1]);
        } else {
            return Usage();
        }
    } catch (const AuthorError& e) {
        std::cerr << "qarn_author: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
