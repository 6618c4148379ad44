// text_source.h: the line reader shared by the readable data sources.
//
// Every source in data/ is plain UTF-8 text read line by line: '#' starts a
// comment, blanks separate words, and a word in double quotes may hold blanks.
// Errors carry the file and line, so a broken source names its own mistake.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qarn::author {

// A mistake in a source file or a failed check of the built data.
struct AuthorError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceLine {
    std::string file;  // for messages
    int number = 0;
    std::vector<std::string> words;  // quotes removed from quoted words

    [[noreturn]] void Fail(const std::string& what) const;
    // Word i as an integer in [lo, hi]; fails with the line's position otherwise.
    int Int(size_t i, int lo, int hi) const;
    double Real(size_t i) const;
    const std::string& Word(size_t i) const;
    void ExpectWords(size_t lo, size_t hi) const;
};

// A block: a head line starting with a given word and the lines up to the next head.
struct SourceBlock {
    const SourceLine* head = nullptr;
    std::vector<const SourceLine*> body;
};
// Fails when the first line is not a head.
std::vector<SourceBlock> SplitBlocks(const std::vector<SourceLine>& lines, const std::string& headWord);

// Splits a text into its non-empty lines, comments and blanks removed.
std::vector<SourceLine> ReadSourceText(std::string_view text, const std::string& fileName);
std::vector<SourceLine> ReadSourceFile(const std::filesystem::path& file);
// The lines of every "*.txt" file of a folder, files in name order.
std::vector<SourceLine> ReadSourceFolder(const std::filesystem::path& folder);

// The whole file as bytes; fails with the path in the message.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace qarn::author
