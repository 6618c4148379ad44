// game_menu.h: the Game menu's rules, apart from its widgets: which items are
// enabled and marked, what each item does, and the window caption.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace qarn {

struct Game;
struct GameState;
struct ShellFiles;

// A game of the player runs: a mode other than idle, and no demo.
bool PlayerGameRuns(const Game& g);

struct GameMenuState {
    bool start = false;
    bool stop = false;
    bool restart = false;
    bool open = false;   // open, close and edit share one state
    std::array<bool, 4> skillEnabled{};
    std::array<bool, 4> skillChecked{};
};

// The states set when the menu opens and again before a shortcut acts.
// testMode: the program plays the editor's test file ("/T").
GameMenuState GameMenuStates(const Game& g, bool testMode);

// The items' actions. Start and Restart only raise the request that the main
// loop serves; Stop and the skills check the game's state themselves.
void MenuStart(Game& g);
void MenuStop(Game& g);
void MenuRestart(Game& g);
void MenuSkill(Game& g, const ShellFiles& files, int skill);
// Shows the high scores without a new entry, the game suspended meanwhile.
void MenuScore(Game& g);
// Runs a modal dialog with the game suspended (its one-second clock idle),
// then puts the game back in the mode it was in.
void WhileSuspended(Game& g, const std::function<void()>& showDialog);

// "Qarn  ", then "(title)  " for a named game file, then the speed figures.
std::string CaptionText(const GameState& st);

}  // namespace qarn
