// dump.cpp: the dump's state lines (files, options, series, modes, night,
// vehicle and hazards), its layout as a whole, and the appending writer.
#include "game/shell/dump.h"

#include <cstdio>

#include "game/engine/game.h"
#include "game/shell/dump_format.h"
#include "game/shell/dump_tables.h"
#include "game/shell/settings.h"
#include "platform/open_file.h"

namespace qarn {

namespace {

using namespace dumpfmt;

// The number of CurRock and RockSts entries that the rock section writes, slot 0 to 3.
constexpr int kRockSlots = 4;

// u8string gives the path's text as UTF-8 bytes, so a non-ASCII folder name reads the same in the
// dump whatever the platform's native path encoding is.
std::string PathText(const std::filesystem::path& p) {
    const std::u8string text = p.u8string();
    return std::string(text.begin(), text.end());
}

// Every field here gets its own labelled pair. The configuration file's name comes from Config,
// and the other three file names come from ShellFiles.
void FilesAndOptions(std::string& out, const Options& o, const ShellFiles& files,
                     const Config& cfg) {
    Fields(out, "", {{"IniFileName", PathText(files.IniFileName)}});
    Fields(out, "", {{"CfgFileName", PathText(cfg.CfgFileName)}});
    Fields(out, "", {{"ScoFileName", PathText(files.ScoFileName)}});
    Fields(out, "", {{"DbgFileName", PathText(files.DbgFileName)}});
    Fields(out, "", {{"SoundDevice", Bool(o.SoundDevice)}});
    Fields(out, "", {{"OptSkill", Num(o.OptSkill)}, {"OptDebug", Num(o.OptDebug)}});
    Fields(out, "", {{"OptSound", Num(o.OptSound)}, {"OptArrow", Num(o.OptArrow)}});
    Fields(out, "", {{"OptSkipSoundError", Num(o.OptSkipSoundError)}});
    Fields(out, "", {{"OptSkipPCValidate", Num(o.OptSkipPCValidate)}});
    Fields(out, "", {{"OptRhtClick", Num(o.OptRhtClick)}, {"OptDblClick", Num(o.OptDblClick)}});
    Fields(out, "", {{"OptScreen", Num(o.OptScreen)}});
    // Written as the raw text the options keep; ChangeGameFile stores "" here for the default
    // file, so that case shows an empty value.
    Fields(out, "", {{"OptGameFile", o.OptGameFile}});
}

// The Pre fields are the stage, level, score and count that MenuRestart and the Game menu's
// restart item read back.
void Series(std::string& out, const Game& g) {
    const GameState& s = g.st;
    Fields(out, "", {{"CurStage", Num(s.CurStage)}, {"CurLevel", Num(s.CurLevel)}});
    Fields(out, "", {{"PreStage", Num(s.PreStage)}, {"PreLevel", Num(s.PreLevel)}});
    Fields(out, "", {{"PreScore", Num(s.PreScore)}, {"PreClear", Num(s.PreClear)}});
    Fields(out, "", {{"ScoreTotal", Num(s.ScoreTotal)}, {"ClearCount", Num(s.ClearCount)}});
    Fields(out, "", {{"IconState", Num(g.panel.IconState)},
                     {"IconClickFlag", Bool(g.panel.IconClickFlag)}});
}

// The board's hook and goal flags are also written here, between the demo fields and the move
// timer.
void ModesAndClocks(std::string& out, const Game& g) {
    const GameState& s = g.st;
    Fields(out, "", {{"GameMode", Num(s.GameMode)}, {"DemoMode", Num(s.DemoMode)}});
    Fields(out, "", {{"DemoWait", Num(s.DemoWait)}, {"DemoGameId", Num(s.DemoGameId)}});
    Fields(out, "", {{"HookInCell", Bool(g.board.HookInCell)},
                     {"GoalInCell", Bool(g.board.GoalInCell)}});
    // ValidatePCSpeed compares MoveTimer_Interval with MinMoveTimer to skip its warning while
    // spurting, so both appear side by side in this block.
    Fields(out, "", {{"MoveTimer_Interval", Num(s.MoveTimer_Interval)}});
    Fields(out, "", {{"MoveTimer_Enabled", Bool(s.MoveTimer_Enabled)}});
    Fields(out, "", {{"LowMoveTimer", Num(s.LowMoveTimer)}});
    Fields(out, "", {{"MinMoveTimer", Num(s.MinMoveTimer)}});
    Fields(out, "", {{"MaxMoveTimer", Num(s.MaxMoveTimer)}});
    Fields(out, "", {{"TimeOutCount", Num(s.TimeOutCount)}});
}

void Night(std::string& out, const HazardState& h) {
    Fields(out, "", {{"NightMode", Num(h.NightMode)}, {"LightLevel", Num(h.LightLevel)}});
    Fields(out, "", {{"LightX", Num(h.LightX)}, {"LightY", Num(h.LightY)}});
    Fields(out, "", {{"PaleLevel", Num(h.PaleLevel)}, {"PaleColor", Num(h.PaleColor)}});
}

void Vehicle(std::string& out, const Game& g) {
    const VehicleState& v = g.veh;
    // The blank box's position comes from the board, not the vehicle, but is written first in this
    // section.
    Fields(out, "", {{"BlankX", Num(g.board.BlankX)}, {"BlankY", Num(g.board.BlankY)}});
    Fields(out, "", {{"VehiX", Num(v.VehiX)}, {"VehiY", Num(v.VehiY)}});
    Fields(out, "", {{"CurBoxX", Num(v.CurBoxX)}, {"CurBoxY", Num(v.CurBoxY)}});
    Fields(out, "", {{"CurEntDir", Num(v.CurEntDir)}, {"CurPathId", Num(v.CurPathId)}});
    Fields(out, "", {{"CurRunDot", Num(v.CurRunDot)}, {"VehiAgl", Num(v.VehiAgl)}});
    Fields(out, "", {{"OpnClsDot", Num(v.OpnClsDot)}});
}

void PlaneAndBombs(std::string& out, const HazardState& h) {
    Fields(out, "", {{"PlaneMode", Num(h.PlaneMode)}, {"FlyMiddle", Num(h.FlyMiddle)}});
    Fields(out, "", {{"CurFlyX", Num(h.CurFlyX)}, {"CurFlyY", Num(h.CurFlyY)}});
    Fields(out, "", {{"CurFlyDot", Num(h.CurFlyDot)}});
    Fields(out, "", {{"PlaneX", Num(h.PlaneX)}, {"PlaneY", Num(h.PlaneY)}});
    Fields(out, "", {{"TakeOffRate", Num(h.TakeOffRate)}});
    // A short rule inside the section parts the plane's fields from the bombs'.
    Separator(out, kShortRule);
    Fields(out, "", {{"BombRate", Num(h.BombRate)}, {"BombGoOn", Num(h.BombGoOn)}});
    Fields(out, "", {{"CurBombPoint", Num(h.CurBombPoint)}});
    Fields(out, "", {{"BombX", Num(h.BombX)}, {"BombY", Num(h.BombY)}});
}

void Rocks(std::string& out, const HazardState& h) {
    Fields(out, "", {{"RockMode", Num(h.RockMode)}});
    Fields(out, "", {{"RockRate", Num(h.RockRate)}, {"RockLimit", Num(h.RockLimit)}});
    for (int i = 0; i < kRockSlots; ++i) {
        const RockRec& r = h.CurRock[i];
        // Each slot opens with its own "CurRock(i)" line; RockSts comes from a separate array read
        // with the same index as the slot's record.
        Line(out, "CurRock(" + std::to_string(i) + ")");
        Fields(out, "  ", {{"RockSts", Num(h.RockSts[i])}, {"RockDir", Num(r.RockDir)}});
        Fields(out, "  ", {{"RockX", Num(r.RockX)}, {"RockY", Num(r.RockY)}});
        Fields(out, "  ", {{"RockPid", Num(r.RockPid)}, {"RockDot", Num(r.RockDot)}});
        Fields(out, "  ", {{"RollX", Num(r.RollX)}, {"RollY", Num(r.RollY)}});
    }
}

}  // namespace

// Every section ends with a 20-dash rule. Only the catalogue lines follow the two dim fields with
// none, since each cell and path entry opens with its own 10-dash rule.
std::string DumpText(const Game& g, const ShellFiles& files, std::string_view title,
                     std::string_view stamp) {
    std::string out;
    Separator(out, kOpeningRule);
    // With kDumpTestTitle this reads "Dump Test dump at " followed by the stamp.
    Line(out, std::string(title) + " dump at " + std::string(stamp));
    Separator(out, kShortRule);
    FilesAndOptions(out, g.opt, files, g.cfg);
    Separator(out, kShortRule);
    Series(out, g);
    Separator(out, kShortRule);
    ModesAndClocks(out, g);
    Separator(out, kShortRule);
    Night(out, g.hz);
    Separator(out, kShortRule);
    Vehicle(out, g);
    Separator(out, kShortRule);
    PlaneAndBombs(out, g.hz);
    Separator(out, kShortRule);
    Rocks(out, g.hz);
    Separator(out, kShortRule);
    ConfigTables(out, g.cfg);
    Separator(out, kShortRule);
    WorkGameLines(out, g.board.WorkGame);
    Separator(out, kShortRule);
    Fields(out, "", {{"SaveNumCellDim", Num(g.board.SaveNumCellDim)}});
    Fields(out, "", {{"NextNumCellDim", Num(g.board.NextNumCellDim)}});
    CatalogueLines(out, g.cat);
    Separator(out, kClosingRule);
    return out;
}

// The "b" in the mode keeps the CR LF endings byte for byte; a text-mode stream could translate
// the line ends on writing.
void AppendDump(const std::filesystem::path& file, std::string_view text) {
    // Append mode only ever adds at the end, so a failing write cannot cut
    // the dumps already in the file.
    std::FILE* out = OpenOrMakeFile(file, "ab");
    // The file could not be opened or made, so nothing is written and the call returns quietly.
    if (out == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

}  // namespace qarn
