// main.cpp: qarn_author, the tool that builds the game's data files from data/.
//
//   qarn_author catalogues <data folder> <program folder>   PATH.DAT, CELL.DAT
//   qarn_author games <data folder> <program folder>        QARN.CFG, GAME.DAT, after checking every game
//   qarn_author dump <game file> <folder>                   the games of a game file as sources
//   qarn_author draft <data folder> [<game>...]             drafts games of data/games/plan anew
//   qarn_author tracks <data folder>                         tracks of every cell picture frame
//   qarn_author paths <data folder>                          every path's dots, one per line
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cell_source.h"
#include "config_source.h"
#include "game_checks.h"
#include "game_draft.h"
#include "game_source.h"
#include "path_source.h"
#include "shared/config.h"
#include "record_output.h"
#include "text_source.h"

namespace fs = std::filesystem;
using namespace qarn::author;

namespace {

int Usage() {
    std::cerr << "usage: qarn_author catalogues <data folder> <program folder>\n"
                 "       qarn_author games <data folder> <program folder>\n"
                 "       qarn_author dump <game file> <folder>\n"
                 "       qarn_author draft <data folder> [<game>...]\n"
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

// The configuration is written first and read back through the game's own
// loader; the games are written only when every one of them passes.
void BuildGames(const fs::path& data, const fs::path& out) {
    const qarn::Catalogues cat =
        CataloguesOf(LoadPathSources(data / "paths"), LoadCellSources(data / "cells"));
    WriteFileAtomically(out / "QARN.CFG", LoadConfigSource(data / "config"));
    qarn::Config cfg;
    if (const int16_t code = cfg.LoadCfgFile(out); code != 0)
        throw AuthorError("QARN.CFG does not load back: code " + std::to_string(code));

    const std::vector<qarn::GameRec> games = LoadGameSources(data / "games");
    if (cfg.DemoParam[qarn::DemoFirstGame] < 1 ||
        cfg.DemoParam[qarn::DemoFirstGame] > static_cast<int>(games.size()))
        throw AuthorError("the first demo game " + std::to_string(cfg.DemoParam[qarn::DemoFirstGame]) + " is not in the game file");
    std::string problems;
    for (const qarn::GameRec& game : games)
        for (const std::string& p : CheckAuthoredGame(game, cat, cfg))
            problems += "\n  game " + std::to_string(game.GameId) + ": " + p;
    if (!problems.empty()) throw AuthorError("games that fail:" + problems);
    WriteFileAtomically(out / "GAME.DAT", GameFileBytes(games));
}

// Every game of a game file as a source file; records that are no game are
// named and left out.
void DumpGames(const fs::path& gameFile, const fs::path& folder) {
    std::vector<int> skipped;
    const std::vector<qarn::GameRec> games = GamesOfFile(ReadWholeFile(gameFile), skipped);
    fs::create_directories(folder);
    for (const qarn::GameRec& game : games)
        WriteFileAtomically(folder / GameSourceName(game.GameId), GameSourceText(game));
    for (int n : skipped) std::cerr << "record " << n << " is no game: left out\n";
}

// Drafts the planned games (all, or those named) into data/games. The
// configuration is loaded from a scratch folder, as the loader reads files.
void DraftGames(const fs::path& data, const std::vector<std::string>& numbers) {
    const qarn::Catalogues cat =
        CataloguesOf(LoadPathSources(data / "paths"), LoadCellSources(data / "cells"));
    const fs::path scratch = fs::temp_directory_path() / "qarn_author_draft";
    fs::create_directories(scratch);
    WriteFileAtomically(scratch / "QARN.CFG", LoadConfigSource(data / "config"));
    qarn::Config cfg;
    const int16_t code = cfg.LoadCfgFile(scratch);
    fs::remove_all(scratch);
    if (code != 0) throw AuthorError("the configuration does not load: code " + std::to_string(code));
    for (const DraftPlan& plan : ParsePlan(ReadSourceFolder(data / "games" / "plan"))) {
        if (!numbers.empty() && std::find(numbers.begin(), numbers.end(), std::to_string(plan.number)) == numbers.end())
            continue;
        const qarn::GameRec game = DraftGame(plan, cat, cfg);
        WriteFileAtomically(data / "games" / GameSourceName(plan.number), GameSourceText(game));
        std::cout << "drafted game " << plan.number << "\n";
    }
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
        } else if (args.size() == 3 && args[0] == "games") {
            BuildGames(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "dump") {
            DumpGames(args[1], args[2]);
        } else if (args.size() >= 2 && args[0] == "draft") {
            DraftGames(args[1], {args.begin() + 2, args.end()});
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
