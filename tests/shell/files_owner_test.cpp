// files_owner_test.cpp: the files the game makes in a user's program folder
// while it runs as root (started once with sudo) stay the user's to write.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "game/shell/dump.h"
#include "game/shell/restart.h"
#include "game/shell/scores.h"
#include "game/shell/settings.h"
#include "platform/profile.h"
#include "platform/progdir.h"
#include "shared/other_user.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

namespace fs = std::filesystem;

TEST(FilesOwner, WhatTheGameMakesAsRootInAUsersFolderIsTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
    ShellGame game;
    ASSERT_EQ(::chown(game.dir.path.c_str(), kNobody, kNobody), 0);
    game.InitState();
    const fs::path dump = InFolder(game.dir.path, kDumpFileName);
    // As root: the options with the restart point, a named high score, a dump.
    SaveOptions(game.g.opt, game.sf);
    SaveRestart(game.g, game.sf.IniFileName);
    UnsavedScores unsaved;
    ASSERT_FALSE(SaveNewScore(game.g.st, game.sf.ScoFileName, unsaved, 500, 3, "Root"));
    AppendDump(dump, "root's dump\r\n");
    for (const fs::path& file : {game.sf.IniFileName, game.sf.ScoFileName, dump})
        EXPECT_EQ(OwnerOf(file), kNobody) << file;

    // The user's own game writes each of them afterwards.
    const auto written = AsOtherUser([&] {
        std::string result;
        Options opt = game.g.opt;
        opt.OptSkill = 3;
        SaveOptions(opt, game.sf);
        result += GetPrivateProfileInt("Setup", "Skill", 0, game.sf.IniFileName) == 3 ? "ini " : "no-ini ";
        GameState st = game.g.st;
        UnsavedScores mine;
        result += SaveNewScore(st, game.sf.ScoFileName, mine, 900, 5, "User") ? "no-sco " : "sco ";
        const auto before = fs::file_size(dump);
        AppendDump(dump, "the user's dump\r\n");
        result += fs::file_size(dump) > before ? "dump" : "no-dump";
        return result;
    });
    EXPECT_EQ(written, "ini sco dump");
}

}  // namespace
}  // namespace qarn::test
