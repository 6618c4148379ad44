// help_pages.cpp: UTF-8 check and copy of the help pages.
#include "help_pages.h"

#include <fstream>
#include <iterator>
#include <span>

#include "file_output.h"

namespace qarn::media {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Length of the sequence, payload bits of its lead byte, and the
        // smallest code point that needs this length (anything below is overlong).
        struct Form {
            std::size_t length;
            uint32_t code;
            uint32_t least;
        };
        Form form{};
        // Worked example: C3 A9 matches the two-byte form with payload 0x03, and the continuation
        // adds 0x29, giving (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80 and passes; C0 80
        // decodes to 0 and fails as overlong.
        if ((lead & 0xE0) == 0xC0) {
            form = {2, lead & 0x1Fu, 0x80};
        } else if ((lead & 0xF0) == 0xE0) {
            form = {3, lead & 0x0Fu, 0x800};
        } else if ((lead & 0xF8) == 0xF0) {
            form = {4, lead & 0x07u, 0x10000};
        } else {
            return false;  // a continuation byte or 0xF8..0xFF in lead position
        }
        const std::size_t length = form.length;
        uint32_t code = form.code;
        // Checked before any continuation byte is read, so a sequence cut off at the end of the
        // text fails without reading past it.
        if (n - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Lead bytes F5..F7 pass the four-byte mask but always land above 0x10FFFF here (F5 80 80
        // 80 gives 0x140000), and ED A0 80 decodes to the surrogate 0xD800.
        if (code < form.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

bool InstallHelpPage(const std::filesystem::path& sourceDir, const std::filesystem::path& programDir,
                     const char* page, std::string& error) {
    const std::filesystem::path source = sourceDir / page;
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        error = "cannot read " + source.string();
        return false;
    }
    // Reading to end of file sets eof and fail in the normal case, so only bad() marks a real read
    // error.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + source.string();
        return false;
    }
    if (!IsValidUtf8(text)) {
        error = source.string() + " is not valid UTF-8";
        return false;
    }
    // The span only views the string's bytes; `text` stays alive until the write returns.
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return WriteFileAtomically(programDir / page, bytes, error);
}

}  // namespace qarn::media
