// editor_fixture.cpp: the small catalogue, sizes and game files of the editor tests.
#include "editor/support/editor_fixture.h"

#include <fstream>
#include <iterator>

#include "shared/in_child.h"

namespace qarn::test {

// Every box gets the Plain cell, then box (0, kEmptyRow) is reset to the default record as the
// single empty box. The mark goes into the attribute of the last column's last row.
GameRec MarkedGame(int16_t id, int32_t mark) {
    GameRec g;
    SetMagic(g.GameHdr, "GaV2");
    g.GameId = id;
    for (auto& column : g.Box)
        for (BoxRec& box : column) box = BoxRec{Plain, 0, 0};
    g.Box[0][kEmptyRow] = BoxRec{};
    g.Box[kBoardCols - 1][kBoardRows - 1].BoxAttr = mark;
    return g;
}

int32_t MarkOf(const GameRec& game) { return game.Box[kBoardCols - 1][kBoardRows - 1].BoxAttr; }

// The bytes are encoded records laid end to end, with nothing before or between them.
std::vector<uint8_t> GameFileBytes(const std::vector<GameRec>& games) {
    std::vector<uint8_t> bytes;
    for (const GameRec& g : games) {
        const auto rec = EncodeGame(g);
        bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    return bytes;
}

std::vector<GameRec> ReadGames(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<GameRec> games;
    // Only whole kGameRecLen slices are decoded, so a trailing partial record is dropped.
    for (size_t at = 0; at + kGameRecLen <= bytes.size(); at += kGameRecLen) {
        games.emplace_back();
        DecodeGame(reinterpret_cast<const uint8_t*>(bytes.data() + at), games.back());
    }
    return games;
}

std::vector<int32_t> MarksIn(const std::filesystem::path& file) {
    std::vector<int32_t> marks;
    for (const GameRec& g : ReadGames(file)) marks.push_back(MarkOf(g));
    return marks;
}

// Configuration and catalogue are filled in directly rather than read from files. MinRows is set
// to 6 to match the smaller of the two sizes.
std::unique_ptr<Editor> NewEditor(Host& host, EditorUi& ui, const std::filesystem::path& folder) {
    auto ed = std::make_unique<Editor>(host, ui, folder);
    FillTwoSizes(ed->cfg);
    FillSmallCatalogue(*ed->cat);
    ed->MinRows = kSmallMinRows;
    return ed;
}

// `ed` is declared after dir, host and ui. They are therefore built before NewEditor uses
// dir.path, host and ui here.
EditorTest::EditorTest() : ed(NewEditor(host, ui, dir.path)) {}

// InitEditor must run before OpenCommandFile. An empty command line opens no named file.
void EditorTest::Start(std::string_view commandLine) {
    ed->InitEditor();
    ed->OpenCommandFile(commandLine);
}

// Only GameChanged is set; FileChanged is left for the save paths to decide.
void EditGame(Editor& ed, int32_t mark) {
    ed.WorkGame.Box[kBoardCols - 1][kBoardRows - 1].BoxAttr = mark;
    ed.GameChanged = true;
}

// Game ids start at 1 in list order. For example, {10, 20} writes games 1 and 2 marked 10 and 20.
std::string EditorTest::PutGames(std::string_view name, const std::vector<int32_t>& marks) {
    std::vector<GameRec> games;
    for (size_t i = 0; i < marks.size(); ++i) games.push_back(MarkedGame(static_cast<int16_t>(i + 1), marks[i]));
    dir.Write(name, GameFileBytes(games));
    return (dir / name).string();
}

// Clearing host.messages lets a later call return only messages shown after this one.
std::vector<std::string> EditorTest::TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    host.messages.clear();
    return texts;
}

// Messages are joined with no separator, then followed by the caption. ProcessExited, raised where
// the editor ends, becomes "ended".
std::optional<std::string> EditorTest::StartInBoundedChild(std::string_view commandLine) {
    return InBoundedChild([&] {
        std::string after;
        try {
            Start(commandLine);
            after = ed->Caption;
        } catch (const ProcessExited&) {
            after = "ended";
        }
        std::string texts;
        for (const std::string& text : TakeMessages()) texts += text;
        return texts + after;
    });
}

}  // namespace qarn::test
