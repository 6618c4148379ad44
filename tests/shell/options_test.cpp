// options_test.cpp: the options of the ".INI" and ".DBG" files: defaults,
// range checks, what is written and what is left alone.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/engine/game.h"
#include "game/shell/scores.h"
#include "game/shell/settings.h"
#include "shared/in_child.h"
#include "shared/other_user.h"
#include "support/killed_saves.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

const std::string kFiveSizes = ConfigText({{640, 480, 6, 4},
                                           {800, 600, 8, 6},
                                           {1024, 768, 10, 8},
                                           {1280, 1024, 14, 11},
                                           {1600, 1200, 18, 13}});

class OptionsTest : public ShellFixture {
protected:
    OptionsTest() {
        dir.Write("QARN.CFG", kFiveSizes);
        InitState();
    }
};

TEST_F(OptionsTest, WithoutSettingsFilesTheDefaultsHold) {
    LoadOptions(g, sf);
    EXPECT_EQ(g.opt.OptSound, -1);
    EXPECT_EQ(g.opt.OptArrow, 1);
    EXPECT_EQ(g.opt.OptSkill, 0);
    EXPECT_EQ(g.opt.OptRhtClick, 1);
    EXPECT_EQ(g.opt.OptDblClick, 3);
    EXPECT_EQ(g.opt.OptScreen, 0);
    EXPECT_EQ(g.opt.OptGameFile, "");
    EXPECT_EQ(g.opt.OptDebug, 0);
    EXPECT_EQ(g.st.PreStage, 0);
    EXPECT_EQ(g.st.PreLevel, 0);
    // Derived from the configuration: the first demo plays game 7, and the
    // fastest stage interval is the second stage's.
    EXPECT_EQ(g.st.DemoGameId, 6);
    EXPECT_EQ(g.cfg.ShuffleBase, 40);
    EXPECT_EQ(g.st.LowMoveTimer, 90);
    EXPECT_FALSE(std::filesystem::exists(sf.IniFileName));
}

struct OptionCase {
    const char* ini;       // lines of section Setup
    const char* dbg;       // the ".DBG" file, or nullptr for none
    std::function<int32_t(const Game&)> field;
    int32_t expected;
};

TEST_F(OptionsTest, ValuesAreRangeCheckedAsLoaded) {
    auto skill = [](const Game& g) { return g.opt.OptSkill; };
    auto screen = [](const Game& g) { return int32_t(g.opt.OptScreen); };
    auto rht = [](const Game& g) { return g.opt.OptRhtClick; };
    auto dbl = [](const Game& g) { return g.opt.OptDblClick; };
    auto arrow = [](const Game& g) { return g.opt.OptArrow; };
    auto sound = [](const Game& g) { return g.opt.OptSound; };
    const char* devMode = "[Debug]\r\nDebug=-1\r\n";
    const OptionCase cases[] = {
        {"Skill=7", nullptr, skill, 0},
        {"Skill=-1", nullptr, skill, 0},
        {"Skill=3", nullptr, skill, 3},
        {"Screen=9", nullptr, screen, 0},
        {"Screen=5", nullptr, screen, 0},   // one past the last of five rows
        {"Screen=4", nullptr, screen, 4},
        {"Screen=-2", nullptr, screen, 0},
        {"Screen=65540", nullptr, screen, 0},  // would wrap to row 4 in 16 bits
        {"RhtClick=5", nullptr, rht, 0},
        {"RhtClick=5", devMode, rht, 5},
        {"RhtClick=5", "[Debug]\r\nDebug=1\r\n", rht, 0},
        {"RhtClick=2", nullptr, rht, 2},
        {"DblClick=9", nullptr, dbl, 9},
        {"Arrow=0", nullptr, arrow, 0},
        {"Sound=12abc", nullptr, sound, 12},
        {"Sound=abc", nullptr, sound, 0},
        {"Sound=", nullptr, sound, -1},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(std::string(c.ini) + (c.dbg ? " with .DBG" : ""));
        dir.Write("Qarn.INI", std::string("[Setup]\r\n") + c.ini + "\r\n");
        std::filesystem::remove(sf.DbgFileName);
        if (c.dbg) dir.Write("Qarn.DBG", c.dbg);
        LoadOptions(g, sf);
        EXPECT_EQ(c.field(g), c.expected);
    }
}

TEST_F(OptionsTest, SavedOptionsLoadBackUnchanged) {
    LoadOptions(g, sf);
    g.opt.OptSound = 0;
    g.opt.OptArrow = 2;
    g.opt.OptSkill = 3;
    g.opt.OptRhtClick = 2;
    g.opt.OptDblClick = 0;
    g.opt.OptScreen = 3;
    g.opt.OptGameFile = "/games/my file.QGM";
    SaveOptions(g.opt, sf);

    const Options back = OptionsLoadedFrom(sf.IniFileName, kFiveSizes);
    EXPECT_EQ(back.OptSound, 0);
    EXPECT_EQ(back.OptArrow, 2);
    EXPECT_EQ(back.OptSkill, 3);
    EXPECT_EQ(back.OptRhtClick, 2);
    EXPECT_EQ(back.OptDblClick, 0);
    EXPECT_EQ(back.OptScreen, 3);
    EXPECT_EQ(back.OptGameFile, "/games/my file.QGM");
}

// A game-file path that no settings line can hold (one with a line break)
// keeps the old one; every other option is saved all the same.
TEST_F(OptionsTest, AGameFileThatCannotBeWrittenKeepsItsOldValueAndTheRestIsSaved) {
    SaveOptions({.OptGameFile = "/games/old.QGM"}, sf);
    SaveOptions({.OptSound = 0, .OptSkill = 3, .OptScreen = 2, .OptGameFile = "/games/two\nlines.QGM"}, sf);
    const Options back = OptionsLoadedFrom(sf.IniFileName, kFiveSizes);
    EXPECT_EQ(back.OptSound, 0);
    EXPECT_EQ(back.OptSkill, 3);
    EXPECT_EQ(back.OptScreen, 2);
    EXPECT_EQ(back.OptGameFile, "/games/old.QGM");
}

bool SameOptions(const Options& a, const Options& b) {
    return a.OptSound == b.OptSound && a.OptArrow == b.OptArrow && a.OptSkill == b.OptSkill &&
           a.OptRhtClick == b.OptRhtClick && a.OptDblClick == b.OptDblClick && a.OptScreen == b.OptScreen &&
           a.OptGameFile == b.OptGameFile;
}

// A save killed at any moment leaves the old options or the new ones, never
// some of each: every key differs between the two sets.
TEST_F(OptionsTest, AKilledSaveLeavesTheOldOptionsOrTheNew) {
    const Options first{.OptScreen = 1, .OptGameFile = "/games/first.QGM"};
    const Options second{.OptSound = 0,
                         .OptArrow = 0,
                         .OptSkill = 3,
                         .OptRhtClick = 2,
                         .OptDblClick = 0,
                         .OptScreen = 2,
                         .OptGameFile = "/games/second.QGM"};
    SaveOptions(first, sf);
    KillWhileSaving(
        sf.IniFileName,
        [&] {
            SaveOptions(second, sf);
            SaveOptions(first, sf);
        },
        [&] {
            const Options back = OptionsLoadedFrom(sf.IniFileName, kFiveSizes);
            EXPECT_TRUE(SameOptions(back, first) || SameOptions(back, second));
        });
}

TEST_F(OptionsTest, QuotedGameFileKeepsItsBlanks) {
    dir.Write("Qarn.INI", "[Setup]\r\nGame=\"  a b.QGM \"\r\n");
    LoadOptions(g, sf);
    EXPECT_EQ(g.opt.OptGameFile, "  a b.QGM ");
}

// A game file's path of any length comes back whole at the next start, with
// no character cut in two.
TEST_F(OptionsTest, ALongGameFilePathLoadsBackWhole) {
    std::string path = "/home/user";
    while (path.size() < 400) path += "/ゲームのフォルダー";
    path += "/MY.QGM";
    LoadOptions(g, sf);
    g.opt.OptGameFile = path;
    SaveOptions(g.opt, sf);
    EXPECT_EQ(OptionsLoadedFrom(sf.IniFileName, kFiveSizes).OptGameFile, path);
}

TEST_F(OptionsTest, SavingNeverCreatesTheDeveloperFileButUpdatesIt) {
    LoadOptions(g, sf);
    SaveOptions(g.opt, sf);
    EXPECT_FALSE(std::filesystem::exists(sf.DbgFileName));

    dir.Write("Qarn.DBG", "[Debug]\r\nDebug=-1\r\nOther=1\r\n");
    LoadOptions(g, sf);
    g.opt.OptDebug = 5;  // what the game holds is written back
    SaveOptions(g.opt, sf);
    EXPECT_EQ(dir.ReadText("Qarn.DBG"), "[Debug]\r\nDebug=5\r\nOther=1\r\n");
}

// In a program folder that every user may write and that is sticky, a
// developer file that another user planted there as a link is no developer
// file: it turns developer mode on no more than it is written. The user's
// own link there, and the folder owner's, lead to the developer file as
// anywhere else.
TEST_F(OptionsTest, ADeveloperFileLinkAnotherUserPlantedInASharedFolderIsNone) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make links other users own";
    namespace fs = std::filesystem;
    ASSERT_EQ(::chmod(dir.path.c_str(), kSharedStickyMode), 0);
    fs::create_directory(dir / "kept");
    const std::string devMode = "[Debug]\r\nDebug=-1\r\n";
    for (const auto& c : kSharedFolderLinks) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::chown(dir.path.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        dir.Write("kept/Qarn.DBG", devMode);
        ASSERT_TRUE(MakeLinkOf(dir / "kept" / "Qarn.DBG", sf.DbgFileName, c.linkOwner));
        LoadOptions(g, sf);
        EXPECT_EQ(g.opt.OptDebug, c.followed ? -1 : 0);
        g.opt.OptDebug = 5;
        SaveOptions(g.opt, sf);
        EXPECT_EQ(dir.ReadText("kept/Qarn.DBG"), c.followed ? "[Debug]\r\nDebug=5\r\n" : devMode);
        EXPECT_TRUE(fs::is_symlink(sf.DbgFileName));
        fs::remove(sf.DbgFileName);
    }
}

TEST_F(OptionsTest, HandSetSkipKeysSurviveSaving) {
    dir.Write("Qarn.INI", "[Setup]\r\nSkipSoundError=1\r\nSkipPCValidate=-1\r\n");
    LoadOptions(g, sf);
    EXPECT_EQ(g.opt.OptSkipSoundError, 1);
    EXPECT_EQ(g.opt.OptSkipPCValidate, -1);
    SaveOptions(g.opt, sf);
    const std::string ini = dir.ReadText("Qarn.INI");
    EXPECT_NE(ini.find("SkipSoundError=1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("SkipPCValidate=-1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Sound=-1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Game=\r\n"), std::string::npos);
}

// A named pipe at file holding text with no writer on it: whoever reads it
// gets the text and then its end. The pipe keeps the text as long as the
// descriptor returned (its reader) is open; -1 when it cannot be made.
int PipeHolding(const std::filesystem::path& file, std::string_view text) {
    if (::mkfifo(file.c_str(), 0644) != 0) return -1;
    const int writer = ::open(file.c_str(), O_RDWR | O_CLOEXEC);  // needs no reader first
    const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool held = writer >= 0 && reader >= 0 && ::write(writer, text.data(), text.size()) == ssize_t(text.size());
    if (writer >= 0) ::close(writer);
    if (held) return reader;
    if (reader >= 0) ::close(reader);
    return -1;
}

// What a start loads from the settings and the scores.
std::string Loaded(const Game& g) {
    return "sound " + std::to_string(g.opt.OptSound) + " arrow " + std::to_string(g.opt.OptArrow) + " skill " +
           std::to_string(g.opt.OptSkill) + " top " + std::to_string(g.st.ScoreDim[1]) + " " +
           std::to_string(g.st.ClearDim[1]) + " " + g.st.GamerDim[1];
}

// A pipe or a device in the place of the settings or the scores is never
// read, and the game starts with the defaults: read, a pipe gives whatever
// was put into it, and /dev/zero never ends. Each start runs in a child
// that is ended if it does not end.
TEST_F(OptionsTest, APipeOrADeviceForTheSettingsOrTheScoresIsNeverRead) {
    LoadOptions(g, sf);
    const std::string defaults = Loaded(g);
    const struct {
        std::filesystem::path file;
        std::string text;  // what the pipe holds
    } files[] = {
        {sf.IniFileName, "[Setup]\r\nSound=0\r\nArrow=0\r\nSkill=2\r\n"},
        {sf.ScoFileName, "[Score]\r\nScore01=900\r\nClear01=3\r\nGamer01=Pipe\r\n"},
    };
    for (const auto& f : files) {
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(f.file.filename().string() + (pipe ? " as a pipe" : " as a link to /dev/zero"));
            std::filesystem::remove(f.file);
            const int held = pipe ? PipeHolding(f.file, f.text) : -1;
            if (pipe) {
                ASSERT_GE(held, 0);
            } else {
                std::filesystem::create_symlink("/dev/zero", f.file);
            }
            EXPECT_EQ(InBoundedChild([&] {
                          LoadOptions(g, sf);
                          return Loaded(g);
                      }),
                      defaults);
            if (pipe) {
                int unread = 0;
                EXPECT_EQ(::ioctl(held, FIONREAD, &unread), 0);
                EXPECT_EQ(unread, int(f.text.size()));
                ::close(held);
            }
        }
        std::filesystem::remove(f.file);
    }
}

// Settings and scores that are symbolic links to files not made yet, named
// absolutely or from the link's folder, are written where the links lead:
// the links stay, and the next start reads what was written through them.
TEST_F(OptionsTest, SettingsAndScoresLinkedToFilesNotMadeYetAreWrittenThroughTheLinks) {
    namespace fs = std::filesystem;
    fs::create_directory(dir / "kept");
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative links" : "absolute links");
        const std::string tag = relative ? "rel" : "abs";
        const std::string ini = "kept/" + tag + ".INI";
        const std::string sco = "kept/" + tag + ".SCO";
        fs::remove(sf.IniFileName);
        fs::remove(sf.ScoFileName);
        fs::create_symlink(relative ? fs::path(ini) : dir.path / ini, sf.IniFileName);
        fs::create_symlink(relative ? fs::path(sco) : dir.path / sco, sf.ScoFileName);

        LoadOptions(g, sf);
        g.opt.OptSkill = 2;
        SaveOptions(g.opt, sf);
        g.st.ScoreDim[1] = 4321;
        g.st.GamerDim[1] = "Linked";
        EXPECT_FALSE(SaveScore(g.st, sf.ScoFileName));

        EXPECT_TRUE(fs::is_symlink(sf.IniFileName));
        EXPECT_TRUE(fs::is_symlink(sf.ScoFileName));
        EXPECT_NE(dir.ReadText(ini).find("Skill=2\r\n"), std::string::npos);
        EXPECT_NE(dir.ReadText(sco).find("Gamer01=Linked\r\n"), std::string::npos);
        g.opt.OptSkill = 0;
        g.st.ScoreDim[1] = 0;
        LoadOptions(g, sf);
        EXPECT_EQ(g.opt.OptSkill, 2);
        EXPECT_EQ(g.st.ScoreDim[1], 4321);
    }
}

TEST_F(OptionsTest, ABrokenConfigurationEndsTheProgramWithCode21) {
    dir.Write("QARN.CFG", "[Config]\r\n");
    EXPECT_THROW(LoadOptions(g, sf), ProgramExited);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "構成ファイルエラー 901");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
}

TEST_F(OptionsTest, FilesAreNamedAfterTheProgram) {
    InitProgramState(g, sf, dir.path, "MyGame", -1);
    EXPECT_EQ(sf.IniFileName, dir / "MyGame.INI");
    EXPECT_EQ(sf.ScoFileName, dir / "MyGame.SCO");
    EXPECT_EQ(sf.DbgFileName, dir / "MyGame.DBG");
    EXPECT_EQ(sf.WaveFiles[static_cast<int>(Sound::Splash)], dir / "Splash.wav");
    EXPECT_EQ(g.opt.SoundDevice, -1);
}

}  // namespace
}  // namespace qarn::test
