// dump.cpp: a plain-text dump of the game's main variables.
#include "game/shell/dump.h"

#include <ctime>
#include <fstream>

#include "game/engine/game.h"

namespace qarn {

namespace {

struct Field {
    const char* name;
    long long value;
};

void WriteFields(std::ofstream& out, std::initializer_list<Field> fields) {
    for (const Field& f : fields) out << f.name << " = " << f.value << "\r\n";
}

}  // namespace

void AppendDump(const std::filesystem::path& file, const Game& g, const std::string& title) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return;  // a dump is a developer aid: failing to write it is no error
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    if (const std::tm* t = std::localtime(&now))
        std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", t);
    out << "---- " << stamp << "  " << title << "\r\n";
    const GameState& st = g.st;
    WriteFields(out, {{"GameMode", st.GameMode},
                      {"GameRequest", st.GameRequest},
                      {"MoveTimer_Enabled", st.MoveTimer_Enabled},
                      {"MoveTimer_Interval", st.MoveTimer_Interval},
                      {"CurStage", st.CurStage},
                      {"CurLevel", st.CurLevel},
                      {"ScoreTotal", st.ScoreTotal},
                      {"ClearCount", st.ClearCount},
                      {"DemoMode", st.DemoMode},
                      {"TimeOutCount", st.TimeOutCount},
                      {"PreStage", st.PreStage},
                      {"PreLevel", st.PreLevel},
                      {"GameId", g.board.WorkGame.GameId},
                      {"NumBoxX", g.board.NumBoxX},
                      {"NumBoxY", g.board.NumBoxY},
                      {"BlankX", g.board.BlankX},
                      {"BlankY", g.board.BlankY},
                      {"CurBoxX", g.veh.CurBoxX},
                      {"CurBoxY", g.veh.CurBoxY},
                      {"CurEntDir", g.veh.CurEntDir},
                      {"CurPathId", g.veh.CurPathId},
                      {"CurRunDot", g.veh.CurRunDot},
                      {"OptSkill", g.opt.OptSkill},
                      {"OptScreen", g.opt.OptScreen}});
}

}  // namespace qarn
