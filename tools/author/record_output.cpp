// record_output.cpp: byte images of the record files and the safe write.
#include "record_output.h"

#include <fstream>

#include "text_source.h"

namespace qarn::author {

// The temporary file is the target's full name plus ".new", so it is created in the same folder as
// the target.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp = file;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check makes a failed flush show up in the stream state, so a short
        // write throws before the rename is reached.
        out.close();
        if (!out) throw AuthorError("cannot write " + temp.string());
    }
    std::error_code ec;
    // std::filesystem::rename replaces an existing target; the error-code form turns a failure
    // into an AuthorError that carries the system's message.
    std::filesystem::rename(temp, file, ec);
    if (ec) throw AuthorError("cannot replace " + file.string() + ": " + ec.message());
}

namespace {

template <typename Array>
void Append(std::string& out, const Array& bytes) {
    // Copies the array's memory as it lies, with size() as the length, which counts bytes only
    // when the elements are one byte wide.
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

std::string PathFileBytes(const std::vector<PathRec>& paths) {
    std::string out;
    // Records go out in vector order with no header or padding between them.
    for (const PathRec& p : paths) Append(out, EncodePath(p));
    return out;
}

std::string CellFileBytes(const std::vector<CellSource>& cells) {
    std::string out;
    for (const CellSource& c : cells) Append(out, EncodeCell(c.rec));
    return out;
}

std::string GameFileBytes(const std::vector<GameRec>& games) {
    std::string out;
    for (const GameRec& g : games) Append(out, EncodeGame(g));
    return out;
}

}  // namespace qarn::author
