// shell_fixture.cpp: program folders with the built data, and the fake-host game.
#include "shell_fixture.h"

#include <QApplication>

namespace qarn::test {

// copy_file throws when a name is missing from the build's folder or is already in dir.
void CopyProgramData(const TempFolder& dir, std::initializer_list<const char*> names) {
    for (const char* name : names)
        std::filesystem::copy_file(std::filesystem::path(QARN_PROGRAM_DIR) / name, dir / name);
}

namespace {

// A list line: the values and their check, which joins the file's sum.
std::string Line(std::initializer_list<int> values, int32_t& sum) {
    // For Line({40}, sum): the text is "40,", lineSum is 40, and CheckValue(40) is both appended
    // after that comma and added to sum.
    std::string text;
    int32_t lineSum = 0;
    for (int v : values) {
        text += std::to_string(v) + ",";
        lineSum += v;
    }
    const int32_t check = CheckValue(lineSum);
    sum += check;
    return text + std::to_string(check);
}

}  // namespace

// The final Check line is CheckValue of the sum of every line's check, so the lines and their
// order must be as written here; screen rows are keyed Screen00, Screen01 and on, in the order
// given.
std::string ConfigText(std::initializer_list<ScreenRow> screens) {
    int32_t sum = 0;
    std::string t = "[Config]\r\n";
    t += "Config00=" + Line({1, 0, 0, 0}, sum) + "\r\n";
    t += "Param00=" + Line({150, 150, 0, 5, 0, 0}, sum) + "\r\n";
    t += "Param01=" + Line({90, 200, 90, 4, 45, 2}, sum) + "\r\n";
    t += "Speed00=" + Line({0, 1, 1, 1, 1}, sum) + "\r\n";
    for (int i = 0; i < 4; ++i)
        t += "Skill0" + std::to_string(i) + "=" + Line({100, 150, 0, -1, -1, 5, 10, 1}, sum) + "\r\n";
    t += "Demo=" + Line({7, 4, 0, 100, 300, 60, 3, 30, 2}, sum) + "\r\n";
    int row = 0;
    for (const ScreenRow& s : screens)
        t += "Screen0" + std::to_string(row++) + "=" +
             Line({s.width, s.height, s.cols, s.rows, 100, 100}, sum) + "\r\n";
    t += "Shuffle=" + Line({40}, sum) + "\r\n";
    return t + "Check=" + std::to_string(CheckValue(sum)) + "\r\n";
}

// For "a\r\nb\r\n" it gives {"a", "b"} and from ends at 6, the text's size; text after the last CR
// LF is dropped and fails the expectation; an empty text gives no lines and passes.
std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "the text does not end with CR LF";
    return lines;
}

ShellGame::ShellGame() : files(host, dir.path, "Qarn"), g(host, shell, cfg, cat, files, fig) {
    // Set after both members are built.
    shell.game = &g;
}

void ShellGame::InitState() { InitProgramState(g, sf, dir.path, "Qarn", 0); }

// A fresh game in a temporary folder of its own, so the caller's folder is never touched; the
// options come back by value, as fresh ends on return.
Options OptionsLoadedFrom(const std::filesystem::path& ini, const std::string& cfg) {
    ShellGame fresh;
    fresh.dir.Write("QARN.CFG", cfg);
    std::filesystem::copy_file(ini, fresh.dir / "Qarn.INI");
    fresh.InitState();
    LoadOptions(fresh.g, fresh.sf);
    return fresh.g.opt;
}

}  // namespace qarn::test
