// fake_editor_ui.h: an editor window for tests: scripted chooser results and
// input texts, recorded process starts, and working-copy locks that several
// fake editors of one test can share.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/model/editor_ui.h"
#include "platform/exclusive_lock.h"

namespace qarn::test {

// The locks held in one "machine": editors that share it see each other's.
struct FakeLocks {
    std::set<std::filesystem::path> held;
};

class FakeEditorUi : public EditorUi {
public:
    explicit FakeEditorUi(FakeLocks* shared = nullptr) : locks_(shared != nullptr ? shared : &own_) {}

    std::string ChooseFile(const FileChoice& choice) override {
        choices.push_back(choice);
        if (chosen.empty()) return "";
        std::string r = chosen.front();
        chosen.pop_front();
        return r;
    }

    std::optional<std::string> InputText(std::string_view prompt, std::string_view title,
                                         std::string_view text) override {
        inputs.push_back({std::string(prompt), std::string(title), std::string(text)});
        if (typed.empty()) return std::nullopt;
        std::optional<std::string> r = typed.front();
        typed.pop_front();
        return r;
    }

    bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args) override {
        starts.push_back({program, args});
        return startWorks;
    }

    std::error_code LockWorkFile(const std::filesystem::path& workFile) override {
        if (lockFailure) return lockFailure;
        if (!locks_->held.insert(workFile).second) return kLockHeldElsewhere;
        lockedFile = workFile;
        return {};
    }
    void UnlockWorkFile() override {
        locks_->held.erase(lockedFile);
        lockedFile.clear();
    }

    void CloseHelp() override { ++helpClosed; }

    struct Input {
        std::string prompt, title, text;
    };
    struct Start {
        std::filesystem::path program;
        std::vector<std::string> args;
    };

    std::deque<std::string> chosen;                  // chooser results in order; "" cancels; none left cancels
    std::deque<std::optional<std::string>> typed;    // input box answers; none left cancels
    bool startWorks = true;
    std::vector<FileChoice> choices;
    std::vector<Input> inputs;
    std::vector<Start> starts;
    std::filesystem::path lockedFile;
    std::error_code lockFailure;  // set: no lock file can be made
    int helpClosed = 0;

private:
    FakeLocks own_;
    FakeLocks* locks_;
};

}  // namespace qarn::test
