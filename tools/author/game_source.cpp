// game_source.cpp: reading and writing the text form of a game record.
#include "game_source.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/sjis.h"

namespace qarn::author {

namespace {

// A lone "." is the default box. Otherwise the word splits at its first dot into cell and
// rotation, and at its first plus into an optional hexadecimal attribute. For example, "12.3+40"
// gives cell 12, rotation 3 and attribute 0x40. A plus before the dot, or no dot at all, fails.
BoxRec ParseBox(const SourceLine& line, const std::string& w) {
    if (w == ".") return BoxRec{};
    const size_t dot = w.find('.');
    const size_t plus = w.find('+');
    if (dot == std::string::npos || (plus != std::string::npos && plus < dot)) line.Fail("'" + w + "' is no box");
    const std::string cell = w.substr(0, dot);
    const std::string rot = w.substr(dot + 1, plus == std::string::npos ? std::string::npos : plus - dot - 1);
    BoxRec box;
    // Cell and rotation are wrapped in a two-word line with the same file and number, so that
    // Int's range checks and failure messages point at the row being read.
    SourceLine parts{line.file, line.number, {cell, rot}};
    box.Cell = static_cast<int16_t>(parts.Int(0, INT16_MIN, INT16_MAX));
    box.Rot = static_cast<int16_t>(parts.Int(1, INT16_MIN, INT16_MAX));
    if (plus != std::string::npos) {
        const std::string hex = w.substr(plus + 1);
        uint32_t attr = 0;
        // The parse must use up the whole text in base 16. Empty text, a stray character or a
        // value beyond 32 bits fails.
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), attr, 16);
        if (hex.empty() || ec != std::errc() || end != hex.data() + hex.size())
            line.Fail("'" + hex + "' is no hexadecimal attribute");
        // The 32-bit pattern is kept as is, so a high bit becomes a negative int32.
        box.BoxAttr = static_cast<int32_t>(attr);
    }
    return box;
}

// This is the inverse of ParseBox. A box equal to the default-constructed one prints as ".", and a
// zero attribute is left out, so ParseBox reads the text back to the same box.
std::string BoxText(const BoxRec& box) {
    if (box == BoxRec{}) return ".";
    std::string text = std::to_string(box.Cell) + "." + std::to_string(box.Rot);
    if (box.BoxAttr != 0) {
        char hex[16];
        // The unsigned cast prints a negative attribute as its 32-bit pattern, which ParseBox's
        // unsigned parse turns back into the same bits. At most "+" and 8 digits are needed, which
        // fits the buffer.
        std::snprintf(hex, sizeof hex, "+%X", static_cast<uint32_t>(box.BoxAttr));
        text += hex;
    }
    return text;
}

}  // namespace

GameRec ParseGame(const std::vector<SourceLine>& lines) {
    if (lines.empty()) throw AuthorError("a game file without a game");
    const SourceLine& head = lines[0];
    if (head.Word(0) != "game") head.Fail("expected 'game'");
    head.ExpectWords(3, 3);
    GameRec game;
    SetMagic(game.GameHdr, kGameMagic);
    game.GameId = static_cast<int16_t>(head.Int(1, 1, INT16_MAX));
    game.GameTitle = head.Word(2);
    // Only the Shift-JIS form counts against kTitleLen, with trailing spaces ignored. An all-blank
    // result gives npos, and npos + 1 wraps to 0, so that title passes.
    if (Utf8ToSjis(game.GameTitle, 4 * kTitleLen).find_last_not_of(' ') + 1 > static_cast<size_t>(kTitleLen))
        head.Fail("the title is longer than 40 bytes in Shift-JIS");

    // The head line is counted too, so one extra or one missing row line fails.
    if (lines.size() != 1 + kBoardRows) head.Fail("a game has 13 rows");
    for (int y = 0; y < kBoardRows; ++y) {
        const SourceLine& row = lines[1 + y];
        if (row.Word(0) != "row") row.Fail("expected 'row'");
        row.ExpectWords(1 + kBoardCols, 1 + kBoardCols);
        // The board is stored column by column as Box[x][y]. Word 0 of each row is "row", so box x
        // is word 1 + x.
        for (int x = 0; x < kBoardCols; ++x) game.Box[x][y] = ParseBox(row, row.words[1 + x]);
    }
    return game;
}

std::vector<GameRec> LoadGameSources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::vector<GameRec> games;
    for (const auto& f : files) games.push_back(ParseGame(ReadSourceFile(f)));
    // Directory order is unspecified, so games are sorted by id before numbering is checked.
    std::sort(games.begin(), games.end(), [](const GameRec& a, const GameRec& b) { return a.GameId < b.GameId; });
    // After sorting, a gap or a duplicate shows up as the first index whose id is not its
    // position. For example, ids 1, 2, 2, 4 fail at index 2 and report game 3.
    for (size_t i = 0; i < games.size(); ++i)
        if (games[i].GameId != static_cast<int>(i) + 1)
            throw AuthorError("games must be numbered 1, 2, 3, ...: game " + std::to_string(i + 1) +
                              " is missing or given twice");
    return games;
}

std::string GameSourceText(const GameRec& game) {
    std::string title = game.GameTitle;
    // Trailing padding is dropped. An all-blank title gives npos + 1, which wraps to 0, so the
    // title is erased entirely.
    title.erase(title.find_last_not_of(' ') + 1);
    std::replace(title.begin(), title.end(), '"', '\'');  // a quote would end the word
    std::string text = "# " + GameSourceName(game.GameId) + ": one game of \"GAME.DAT\" (format: tools/author/game_source.h)\n";
    text += "game " + std::to_string(game.GameId) + " \"" + title + "\"\n";
    // Columns padded to a common width so the board reads as a grid.
    size_t width = 1;
    // The width is that of the longest box text. Every box is then right-aligned in width + 1
    // characters. For example, with "12.3+40" as the widest, "." gets 7 spaces before it.
    for (const auto& column : game.Box)
        for (const BoxRec& box : column) width = std::max(width, BoxText(box).size());
    for (int y = 0; y < kBoardRows; ++y) {
        text += "row";
        for (int x = 0; x < kBoardCols; ++x) {
            const std::string box = BoxText(game.Box[x][y]);
            text += std::string(width + 1 - box.size(), ' ') + box;
        }
        text += "\n";
    }
    return text;
}

std::string GameSourceName(int number) {
    char name[32];
    // %02d pads to at least two digits; larger numbers print in full.
    std::snprintf(name, sizeof name, "game-%02d.txt", number);
    return name;
}

std::vector<GameRec> GamesOfFile(const std::string& bytes, std::vector<int>& skipped) {
    std::vector<GameRec> games;
    // The count rounds up, so a cut-off last record still gets a number and is reported. For
    // example, 2.5 records' worth of bytes gives 3 records, and record 3 is skipped.
    const size_t records = (bytes.size() + kGameRecLen - 1) / kGameRecLen;
    for (size_t n = 1; n <= records; ++n) {
        const size_t at = (n - 1) * kGameRecLen;
        GameRec game;
        if (at + kGameRecLen > bytes.size()) {
            skipped.push_back(static_cast<int>(n));
            continue;
        }
        DecodeGame(reinterpret_cast<const uint8_t*>(bytes.data() + at), game);
        if (!HasMagic(game.GameHdr, kGameMagic)) {
            skipped.push_back(static_cast<int>(n));
            continue;
        }
        game.GameId = static_cast<int16_t>(n);  // record n is game n, whatever its id field says
        games.push_back(game);
    }
    return games;
}

}  // namespace qarn::author
