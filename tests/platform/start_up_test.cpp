// start_up_test.cpp: a start-up that throws is told with its reason and ends
// the program with code 1; one that does not shows nothing.
#include "platform/start_up.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <system_error>

#include "fakes/fake_host.h"

namespace qarn::test {
namespace {

// Each case's start-up throws a different kind of exception, and each is expected to give the same
// single message with only the reason changed.
TEST(GuardStartUp, AnExceptionIsToldWithItsReasonAndEndsTheProgram) {
    struct Case {
        const char* name;
        std::function<void()> startUp;
        std::string reason;
    };
    // The expected reason is taken from full.what() itself, so the test does not depend on how the
    // library joins "write" with the code's message.
    const std::system_error full(std::make_error_code(std::errc::no_space_on_device), "write");
    const Case cases[] = {
        {"runtime error", [] { throw std::runtime_error("the window cannot be made"); }, "the window cannot be made"},
        {"system error", [&] { throw full; }, full.what()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        try {
            GuardStartUp(host, "Qarn", c.startUp);
            // Ending the program shows up here as a thrown ProcessExited, so reaching this line
            // means GuardStartUp returned instead.
            ADD_FAILURE() << "the program went on";
        } catch (const ProcessExited& exit) {
            EXPECT_EQ(exit.code, 1);
        }
        ASSERT_EQ(host.messages.size(), 1u);
        // The message is a fixed heading, a CRLF line break, and then the exception's own text
        // unchanged.
        EXPECT_EQ(host.messages[0].text, "起動できません。\r\n" + c.reason);
        EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(host.messages[0].caption, "Qarn");
    }
}

TEST(GuardStartUp, AStartUpWithoutExceptionRunsAndShowsNothing) {
    FakeHost host;
    bool ran = false;
    GuardStartUp(host, "QarnEdit", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace qarn::test
