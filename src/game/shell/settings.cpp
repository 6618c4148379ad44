// settings.cpp: reading and writing the options of the ".INI" and ".DBG" files.
#include "game/shell/settings.h"

#include <system_error>

#include <sys/stat.h>

#include "game/engine/data_loader.h"
#include "game/engine/fatal.h"
#include "game/engine/game.h"
#include "game/shell/restart.h"
#include "game/shell/scores.h"
#include "platform/file_kind.h"
#include "platform/follow_links.h"
#include "platform/profile.h"
#include "platform/progdir.h"

namespace qarn {

namespace {

constexpr const char* kSetup = "Setup";
constexpr const char* kDebug = "Debug";

constexpr const char* kWaveNames[5] = {"Click.wav", "Crash.wav", "Bomb.wav", "Splash.wav",
                                       "Goal.wav"};

// Whether a regular file is where p leads, through its links by the rule
// every kept file is reached by (see follow_links.h): a link that another
// user planted in a shared sticky folder makes no developer file.
bool FileExists(const std::filesystem::path& p) {
    std::error_code ec;
    struct stat st {};
    FollowLinks(p, ec, &st);
    return !ec && !FileKindError(st.st_mode);
}

int32_t ReadInt(const char* key, int32_t def, const std::filesystem::path& ini) {
    return GetPrivateProfileInt(kSetup, key, def, ini);
}

}  // namespace

std::string ReadProfileText(std::string_view section, std::string_view key, std::string_view def,
                            const std::filesystem::path& file) {
    return ReadProfileText(ProfileSnapshot(file), section, key, def);
}

std::string ReadProfileText(const ProfileSnapshot& file, std::string_view section, std::string_view key,
                            std::string_view def) {
    std::string text;
    file.GetString(section, key, def, text, kWholeValue);
    return text;
}

std::string_view TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

void InitProgramState(Game& g, ShellFiles& files, const std::filesystem::path& folder,
                      const std::string& stem, int16_t soundDevice) {
    g.opt.SoundDevice = soundDevice;
    files.ProgramDir = folder;
    files.Stem = stem;
    for (size_t i = 0; i < files.WaveFiles.size(); ++i)
        files.WaveFiles[i] = InFolder(folder, kWaveNames[i]);
    g.st.MoveTimer_Enabled = 0;
    g.shell.StopGameTimer();
    g.st.CurStage = 0;
    g.st.CurLevel = 0;
    g.st.DemoGameId = 0;
    g.st.PCWarned = 0;
    // Help is an HTML page of the program's own name, shown by its own viewer.
    files.HelpFileName = InFolder(folder, stem + ".html");
    files.IniFileName = InFolder(folder, stem + ".INI");
    files.ScoFileName = InFolder(folder, stem + ".SCO");
    files.DbgFileName = InFolder(folder, stem + ".DBG");
    ClearRestart(g);
}

void LoadOptions(Game& g, const ShellFiles& files) {
    LoadEngineConfig(g);

    const auto& ini = files.IniFileName;
    g.opt.OptSound = ReadInt("Sound", -1, ini);
    g.opt.OptArrow = ReadInt("Arrow", 1, ini);
    g.opt.OptSkill = ReadInt("Skill", 0, ini);
    if (g.opt.OptSkill < 0 || g.opt.OptSkill > 3) g.opt.OptSkill = 0;
    g.opt.OptRhtClick = ReadInt("RhtClick", 1, ini);
    g.opt.OptDblClick = ReadInt("DblClick", 3, ini);
    g.opt.OptSkipSoundError = ReadInt("SkipSoundError", 0, ini);
    g.opt.OptSkipPCValidate = ReadInt("SkipPCValidate", 0, ini);

    LoadRestart(g, ini);

    // The 32-bit value is checked before it is narrowed, so a number beyond
    // the 16-bit range falls back to row 0 instead of wrapping into a row.
    const int32_t screen = ReadInt("Screen", 0, ini);
    g.opt.OptScreen = (screen < 0 || screen >= g.cfg.ScreenSizeLine) ? 0 : static_cast<int16_t>(screen);

    g.opt.OptGameFile = ReadProfileText(kSetup, "Game", "", ini);

    g.opt.OptDebug = FileExists(files.DbgFileName)
                         ? GetPrivateProfileInt(kDebug, "Debug", 0, files.DbgFileName)
                         : 0;
    // Outside developer mode only the player's right-click actions exist (and
    // the window hides the developer menus).
    if (g.opt.OptDebug != -1 && (g.opt.OptRhtClick < 0 || g.opt.OptRhtClick > 3))
        g.opt.OptRhtClick = 0;

    LoadScore(g.st, files.ScoFileName);
}

void SaveOptions(const Options& opt, const ShellFiles& files) {
    const std::string sound = std::to_string(opt.OptSound);
    const std::string arrow = std::to_string(opt.OptArrow);
    const std::string skill = std::to_string(opt.OptSkill);
    const std::string rhtClick = std::to_string(opt.OptRhtClick);
    const std::string dblClick = std::to_string(opt.OptDblClick);
    const std::string screen = std::to_string(opt.OptScreen);
    const ProfileEntry setup[] = {{"Sound", sound},       {"Arrow", arrow},       {"Skill", skill},
                                  {"RhtClick", rhtClick}, {"DblClick", dblClick}, {"Screen", screen},
                                  {"Game", opt.OptGameFile}};
    // One replacement for all of them: a kill in between leaves the old
    // options or the new ones, never some of each, and a large file is read
    // and written once instead of once per key.
    WritePrivateProfileKeys(kSetup, setup, files.IniFileName);
    // The developer file is only ever updated, never created.
    if (FileExists(files.DbgFileName))
        WritePrivateProfileString(kDebug, "Debug", std::to_string(opt.OptDebug), files.DbgFileName);
}

}  // namespace qarn
