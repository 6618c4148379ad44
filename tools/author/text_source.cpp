// text_source.cpp: splitting the readable sources into words.
#include "text_source.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qarn::author {

// Every message gets the prefix "file:number: ", and the throw is why Fail is noreturn: callers
// need no value or return after calling it.
void SourceLine::Fail(const std::string& what) const {
    throw AuthorError(file + ":" + std::to_string(number) + ": " + what);
}

const std::string& SourceLine::Word(size_t i) const {
    // Checking before indexing makes a short line fail with the line's position instead of reading
    // past the word list.
    if (i >= words.size()) Fail("a word is missing");
    return words[i];
}

int SourceLine::Int(size_t i, int lo, int hi) const {
    const std::string& w = Word(i);
    int value = 0;
    // from_chars accepts a leading minus but no plus sign; the end check rejects trailing text, so
    // "12x" fails while "12" gives 12, and a value too big for int sets ec.
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc() || end != w.data() + w.size()) Fail("'" + w + "' is no whole number");
    // Both bounds are inclusive: with lo 0 and hi 3, "3" passes and "4" fails.
    if (value < lo || value > hi)
        Fail("'" + w + "' lies outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return value;
}

double SourceLine::Real(size_t i) const {
    const std::string& w = Word(i);
    char* end = nullptr;
    const double value = std::strtod(w.c_str(), &end);
    // The empty test is needed because a quoted "" leaves end at c_str(), which equals c_str() + 0
    // and would pass the length check.
    if (w.empty() || end != w.c_str() + w.size()) Fail("'" + w + "' is no number");
    return value;
}

void SourceLine::ExpectWords(size_t lo, size_t hi) const {
    // With lo == hi the message reads "expected 3 words", otherwise "expected 2..4 words".
    if (words.size() < lo || words.size() > hi)
        Fail("expected " + std::to_string(lo) + (lo == hi ? "" : ".." + std::to_string(hi)) +
             " words, found " + std::to_string(words.size()));
}

std::vector<SourceLine> ReadSourceText(std::string_view text, const std::string& fileName) {
    std::vector<SourceLine> lines;
    int number = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view raw = text.substr(0, eol);
        // A last line without a newline is still read, and a trailing newline ends the loop
        // without an extra empty line.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Every physical line is counted, blank and comment lines too, so messages point at the
        // line as an editor numbers it.
        ++number;
        SourceLine line{fileName, number, {}};
        size_t i = 0;
        while (i < raw.size()) {
            const char c = raw[i];
            // Treating '\r' as a blank lets files with CRLF line ends split the same as LF ones.
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                // No escapes: a quoted word cannot hold a double quote, and text right after the
                // closing quote starts a new word, so "a"b gives the words a and b.
                const size_t close = raw.find('"', i + 1);
                if (close == std::string_view::npos) line.Fail("a quote is not closed");
                line.words.emplace_back(raw.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                size_t j = i;
                // An unquoted word stops at blanks and '#' but not at '"', so ab"c" stays one word
                // with its quotes.
                while (j < raw.size() && raw[j] != ' ' && raw[j] != '\t' && raw[j] != '\r' &&
                       raw[j] != '#')
                    ++j;
                line.words.emplace_back(raw.substr(i, j - i));
                i = j;
            }
        }
        // Lines left without words are dropped, though their numbers were still counted.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<SourceBlock> SplitBlocks(const std::vector<SourceLine>& lines, const std::string& headWord) {
    std::vector<SourceBlock> blocks;
    for (const SourceLine& line : lines) {
        // Word(0) cannot fail on lines from ReadSourceText, which never keeps a line without
        // words.
        if (line.Word(0) == headWord)
            blocks.push_back({&line, {}});
        else if (blocks.empty())
            line.Fail("expected '" + headWord + "'");
        else
            blocks.back().body.push_back(&line);
    }
    return blocks;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AuthorError("cannot read " + file.string());
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<SourceLine> ReadSourceFile(const std::filesystem::path& file) {
    return ReadSourceText(ReadWholeFile(file), file.filename().string());
}

std::vector<SourceLine> ReadSourceFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // Sorting gives a fixed name order whatever order the directory listing returns, so the joined
    // lines come out the same on every run.
    std::sort(files.begin(), files.end());
    std::vector<SourceLine> all;
    for (const auto& f : files) {
        auto lines = ReadSourceFile(f);
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

}  // namespace qarn::author
