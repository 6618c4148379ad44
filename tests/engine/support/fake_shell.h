// fake_shell.h: a ShellLink for engine tests that records every call.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/game.h"

namespace qarn::test {

// Thrown by FakeShell::ExitProgram, so a test sees the program end (a fatal
// report, Esc) without the process going away.
struct ProgramExited {
    std::string command;
};

class FakeShell : public ShellLink {
public:
    [[noreturn]] void ExitProgram(const std::string& command) override {
        Log("ExitProgram");
        exits.push_back(command);
        throw ProgramExited{command};
    }
    void SetCaption() override { Log("SetCaption"); }
    void SaveRestart() override {
        Log("SaveRestart");
        if (saveRestart) saveRestart();
    }
    void ShowScoreDialog() override {
        Log("ShowScoreDialog");
        if (game) scoreDialogs.emplace_back(game->st.NewScore, game->st.NewClear);
    }
    void ReloadScores() override {
        Log("ReloadScores");
        if (reloadScores) reloadScores();
    }
    void ShowTitle() override { Log("ShowTitle"); }
    void HideTitle() override { Log("HideTitle"); }
    void RestartGameTimer() override { Log("RestartGameTimer"); }
    void StopGameTimer() override { Log("StopGameTimer"); }
    void DumpVariables(const std::string& title) override {
        Log("DumpVariables");
        dumps.push_back(title);
    }

    // How often a call was made.
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& c : calls) n += c == name ? 1 : 0;
        return n;
    }

    const Game* game = nullptr;  // read by ShowScoreDialog; set by the fixture
    std::function<void()> saveRestart;  // what SaveRestart does besides being logged
    std::function<void()> reloadScores;  // what ReloadScores does: the table another game saved, say
    std::vector<std::string> calls;  // every call in order, by name
    std::vector<std::string> exits;
    std::vector<std::string> dumps;
    std::vector<std::pair<int32_t, int32_t>> scoreDialogs;  // NewScore, NewClear

private:
    void Log(const char* name) { calls.emplace_back(name); }
};

}  // namespace qarn::test
