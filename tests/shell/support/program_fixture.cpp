// program_fixture.cpp: the real game program on the quick host.
#include "support/program_fixture.h"

#include <QAction>

namespace qarn::test {

ProgramFixture::ProgramFixture() {
    EnsureQtApp();
    CopyProgramData(dir, {"CELL.DAT", "PATH.DAT", "GAME.DAT", "QARN.CFG"});
}

GameProgram& ProgramFixture::Start(QStringList args) {
    program = std::make_unique<GameProgram>(host, dir.path, "Qarn", args);
    program->StartUp();
    return *program;
}

void ProgramFixture::RunUntil(const std::function<bool()>& done) {
    // Each pass handles what is waiting and returns: the bound only ends a
    // test whose condition never comes.
    for (int i = 0; i < 200 && !done(); ++i) program->LoopPass(0);
    ASSERT_TRUE(done());
}

void ProgramFixture::StartPlayersGame() {
    W().StartAction()->trigger();
    RunUntil([this] { return G().st.GameMode != ModeIdle; });
}

}  // namespace qarn::test
