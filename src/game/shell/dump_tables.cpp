// dump_tables.cpp: the configuration tables, the board and the catalogues
// as the dump writes them.
#include "game/shell/dump_tables.h"

#include <algorithm>

#include "game/shell/dump.h"
#include "game/shell/dump_format.h"
#include "shared/catalogues.h"
#include "shared/config.h"
#include "shared/records.h"

namespace qarn::dumpfmt {

namespace {

// The rows a table holds: its line count, kept inside the table so that a
// count that the loader never checked cannot read past it.
template <size_t N>
int RowsInUse(const std::array<ParamLine, N>& table, int16_t lines) {
    // With a table of N rows, a count of 7 (when 7 ≤ N) writes 7 rows, a count of -1 writes none,
    // and any count above N writes all N.
    return std::clamp<int>(lines, 0, int(N));
}

// Each row reads "Name(07) = " followed by the ten-value picture from FormatParamRow; TwoDigits
// pads indexes below 10.
template <size_t N>
void Rows(std::string& out, const char* name, const std::array<ParamLine, N>& table, int rows) {
    for (int i = 0; i < rows; ++i)
        Line(out, std::string(name) + "(" + TwoDigits(i) + ") = " + FormatParamRow(table[i]));
}

// All four bytes are copied, zero bytes included; no terminator is looked for.
std::string Header(const std::array<char, 4>& hdr) { return std::string(hdr.begin(), hdr.end()); }

// The header line is written for every entry, so an unused slot still shows what its header holds.
void CellEntry(std::string& out, const Catalogues& cat, int n) {
    const CellRec& c = cat.CellDim[n];
    Separator(out, kEntryRule);
    Line(out, "CellDim(" + std::to_string(n) + ")  CellHdr = " + Header(c.CellHdr));
    if (cat.IsCellValid(n) == 0) return;
    Fields(out, "  ", {{"CellId", Num(c.CellId)}, {"Cellattr", Num(c.Cellattr)}});
    // The path ids of each side are joined by blanks, and each side is closed by "/ ", so the
    // sides can be told apart on the one line.
    std::string types = "  PathType(*,*) = ";
    for (const auto& side : c.PathType) {
        for (int16_t path : side) types += std::to_string(path) + " ";
        types += "/ ";
    }
    Line(out, types);
}

void DotLine(std::string& out, const PathRec& p, int k) {
    const DotRec& d = p.Dot[size_t(k)];
    Fields(out, "  Dot(" + TwoDigits(k) + ") = ",
           {{"Xx", Num(d.Xx)}, {"Yy", Num(d.Yy)}, {"Angle", Num(d.Angle)}, {"Flag", Num(d.Flag)}});
}

// Only a valid entry goes on past the header to its fields and dots.
void PathEntry(std::string& out, const Catalogues& cat, int n) {
    const PathRec& p = cat.PathDim[n];
    Separator(out, kEntryRule);
    Line(out, "PathDim(" + std::to_string(n) + ")  PathHdr = " + Header(p.PathHdr));
    if (!cat.IsPathValid(n)) return;
    Fields(out, "  ", {{"PathId", Num(p.PathId)}, {"PathDir", Num(p.PathDir)}});
    Fields(out, "  ", {{"PathLen", Num(p.PathLen)}, {"PathMid", Num(p.PathMid)}});
    // The first and the last dot in use, each once; a length beyond the dot
    // array counts as the whole array.
    const int dots = std::clamp<int>(p.PathLen, 0, kMaxDots);
    // A length of 1 writes dot 0 only, a length of 5 writes dots 0 and 4, and a length of 0 or
    // less writes no dot.
    if (dots >= 1) DotLine(out, p, 0);
    if (dots >= 2) DotLine(out, p, dots - 1);
}

}  // namespace

void ConfigTables(std::string& out, const Config& cfg) {
    Fields(out, "", {{"GameConfigLine", Num(cfg.GameConfigLine)},
                     {"GamePerStage", Num(cfg.GamePerStage)}});
    Rows(out, "GameConfig", cfg.GameConfig, RowsInUse(cfg.GameConfig, cfg.GameConfigLine));
    Separator(out, kShortRule);
    Fields(out, "", {{"StageParamLine", Num(cfg.StageParamLine)}});
    Rows(out, "StageParam", cfg.StageParam, RowsInUse(cfg.StageParam, cfg.StageParamLine));
    Separator(out, kShortRule);
    // SkillParam has no line count, so its whole array is written.
    Rows(out, "SkillParam", cfg.SkillParam, int(cfg.SkillParam.size()));
    Separator(out, kShortRule);
    Fields(out, "", {{"SpeedParamLine", Num(cfg.SpeedParamLine)},
                     {"CurSpeedIndex", Num(cfg.CurSpeedIndex)}});
    Rows(out, "SpeedParam", cfg.SpeedParam, RowsInUse(cfg.SpeedParam, cfg.SpeedParamLine));
    Separator(out, kShortRule);
    // DemoParam is a single row, so it gets no index.
    Line(out, "DemoParam = " + FormatParamRow(cfg.DemoParam));
    Separator(out, kShortRule);
    Fields(out, "", {{"ScreenSizeLine", Num(cfg.ScreenSizeLine)}});
    Rows(out, "ScreenSize", cfg.ScreenSize, RowsInUse(cfg.ScreenSize, cfg.ScreenSizeLine));
}

void WorkGameLines(std::string& out, const GameRec& game) {
    Line(out, "WorkGame");
    Fields(out, "  ", {{"GameHdr", Header(game.GameHdr)}, {"GameId", Num(game.GameId)}});
    Fields(out, "  ", {{"GameTitle", game.GameTitle}});
    // x runs in the outer loop, so the order is Box(0,0), Box(0,1) and on down the first column
    // before x moves on.
    for (int x = 0; x < kBoardCols; ++x) {
        for (int y = 0; y < kBoardRows; ++y) {
            const BoxRec& b = game.Box[x][y];
            Fields(out, "  Box(" + std::to_string(x) + "," + std::to_string(y) + ") = ",
                   {{"Cell", Num(b.Cell)}, {"Rot", Num(b.Rot)}, {"BoxAttr", Num(b.BoxAttr)}});
        }
    }
}

// Both loops start at 1, so entry 0 of either catalogue is never written.
void CatalogueLines(std::string& out, const Catalogues& cat) {
    for (int n = 1; n <= kCellDimMax; ++n) CellEntry(out, cat, n);
    for (int n = 1; n <= kPathDimMax; ++n) PathEntry(out, cat, n);
}

}  // namespace qarn::dumpfmt
