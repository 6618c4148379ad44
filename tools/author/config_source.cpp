// config_source.cpp: from the table lines to the checked profile file.
#include "config_source.h"

#include <cstdint>
#include <map>

#include "shared/config.h"

namespace qarn::author {

namespace {

// Describes one table of the profile file: its name, how many values each row carries, its row
// limit, and whether row names get a two-digit number.
struct Table {
    const char* stem;
    int values;   // data values per row
    int maxRows;  // rows the loader reads
    bool numbered;
};

// In the order the file is read back.
const Table kTables[] = {
    {"Config", LevelValues, 20, true},  {"Param", StageValues, 10, true},
    {"Speed", SpeedValues, 10, true},   {"Skill", SkillValues, 4, true},
    {"Demo", DemoValues, 1, false},     {"Screen", ScreenValues, 5, true},
    {"Shuffle", ShuffleValues, 1, false},
};

// Numbered rows get two digits after the stem: row 3 of Config becomes "Config03". The largest
// maxRows is 20, so r stays below 100. Unnumbered tables use the bare stem.
std::string Row(const char* stem, int row, bool numbered) {
    if (!numbered) return stem;
    const char digits[] = {static_cast<char>('0' + row / 10), static_cast<char>('0' + row % 10), 0};
    return std::string(stem) + digits;
}

}  // namespace

// Source lines are grouped by table name and keep their source order within each table. A line
// whose first word names no table in kTables fails.
std::string BuildConfigText(const std::vector<SourceLine>& lines) {
    std::map<std::string, std::vector<const SourceLine*>> rows;
    for (const SourceLine& line : lines) {
        bool known = false;
        for (const Table& t : kTables) known = known || line.Word(0) == t.stem;
        if (!known) line.Fail("unknown table '" + line.Word(0) + "'");
        rows[line.Word(0)].push_back(&line);
    }

    std::string text = "[Config]\r\n";
    int32_t fileSum = 0;
    // The output follows the order of kTables, not the order of the source lines.
    for (const Table& t : kTables) {
        const auto& given = rows[t.stem];
        // The window-size menu offers five sizes; Skill needs exactly four rows.
        const bool exact = std::string(t.stem) == "Skill";
        // Each table needs 1 to maxRows rows. Skill alone must have exactly maxRows.
        if (given.empty() || given.size() > static_cast<size_t>(t.maxRows) ||
            (exact && given.size() != static_cast<size_t>(t.maxRows)))
            throw AuthorError(std::string("table ") + t.stem + " needs " + (exact ? "" : "1 to ") +
                              std::to_string(t.maxRows) + " rows, it has " + std::to_string(given.size()));
        for (size_t r = 0; r < given.size(); ++r) {
            const SourceLine& line = *given[r];
            // Each row must be exactly the table name plus `values` numbers.
            line.ExpectWords(static_cast<size_t>(t.values) + 1, static_cast<size_t>(t.values) + 1);
            std::string value;
            int32_t sum = 0;
            for (int i = 0; i < t.values; ++i) {
                // Each value must fit in int16. The sum of a row's values goes through CheckValue,
                // and that result ends the row, e.g. "Demo=v1,...,check". The row checks
                // themselves add up into fileSum.
                const int v = line.Int(static_cast<size_t>(i) + 1, INT16_MIN, INT16_MAX);
                sum += v;
                value += std::to_string(v) + ",";
            }
            const int32_t check = CheckValue(sum);
            fileSum += check;
            text += Row(t.stem, static_cast<int>(r), t.numbered) + "=" + value + std::to_string(check) + "\r\n";
        }
    }
    // The last line carries CheckValue of the summed row checks.
    text += "Check=" + std::to_string(CheckValue(fileSum)) + "\r\n";
    return text;
}

std::string LoadConfigSource(const std::filesystem::path& folder) {
    return BuildConfigText(ReadSourceFolder(folder));
}

}  // namespace qarn::author
