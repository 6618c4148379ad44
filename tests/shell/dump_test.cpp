// dump_test.cpp: the variable dump is appended, one titled block per call.
#include <gtest/gtest.h>

#include "game/engine/game.h"
#include "game/shell/dump.h"
#include "support/shell_fixture.h"

namespace qarn::test {
namespace {

class DumpTest : public ShellFixture {};

TEST_F(DumpTest, EachCallAppendsATitledBlock) {
    g.st.GameMode = ModeRunning;
    g.veh.CurBoxX = 4;
    AppendDump(dir / "Dump.Log", g, "内部ロジックエラー 7");
    g.st.GameMode = ModeIdle;
    AppendDump(dir / "Dump.Log", g, "second");
    const std::string log = dir.Read("Dump.Log");
    const auto first = log.find("内部ロジックエラー 7\r\n");
    const auto second = log.find("second\r\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(log.find("GameMode = 2\r\n"), std::string::npos);
    EXPECT_NE(log.find("CurBoxX = 4\r\n"), std::string::npos);
    EXPECT_GT(log.find("GameMode = 0\r\n"), second);
}

}  // namespace
}  // namespace qarn::test
