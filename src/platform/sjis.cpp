// sjis.cpp: Shift-JIS (CP932) <-> UTF-8 through iconv, tolerant of bad bytes.
#include "platform/sjis.h"

#include <cerrno>
#include <iconv.h>

namespace qarn {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (Ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of in as it can, appending to out; advances in past
    // what was converted. Returns false when it stopped at bytes that do not
    // convert (an invalid or incomplete sequence); the state is reset then.
    bool Convert(std::string_view& in, std::string& out) {
        while (!in.empty()) {
            char buf[256];
            char* src = const_cast<char*>(in.data());  // iconv does not write through it
            size_t srcLeft = in.size();
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<size_t>(dst - buf));
            in.remove_prefix(in.size() - srcLeft);
            if (r != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

bool IsSjisLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsSjisTrail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Bytes a bad spot covers: a well-formed but unmapped double-byte pair is one
// character, anything else one byte, so a following ASCII byte survives.
size_t BadSjisLength(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    return s.size() >= 2 && IsSjisLead(b(0)) && IsSjisTrail(b(1)) ? 2 : 1;
}

// Length of the UTF-8 sequence at the start of s, or 0 when the lead byte or
// its continuation bytes are wrong. iconv judges overlong forms and surrogates.
size_t Utf8Length(std::string_view s) {
    auto lead = static_cast<unsigned char>(s[0]);
    size_t len = lead < 0x80                     ? 1
                 : (lead >= 0xC2 && lead <= 0xDF) ? 2
                 : (lead >= 0xE0 && lead <= 0xEF) ? 3
                 : (lead >= 0xF0 && lead <= 0xF4) ? 4
                                                  : 0;
    if (len > s.size()) return 0;
    for (size_t i = 1; i < len; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    return len;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    std::string out;
    // One converter per thread and direction, opened once: opening one costs
    // far more than converting a 40-byte title.
    thread_local Iconv cv("UTF-8", "CP932");
    while (!sjis.empty()) {
        if (cv.Ok() && cv.Convert(sjis, out)) break;
        // Without a converter only ASCII passes.
        if (!cv.Ok() && static_cast<unsigned char>(sjis[0]) < 0x80) {
            out += sjis[0];
            sjis.remove_prefix(1);
            continue;
        }
        out += kReplacement;
        sjis.remove_prefix(BadSjisLength(sjis));
    }
    return out;
}

std::string Utf8ToSjis(std::string_view utf8, size_t width) {
    std::string out;
    thread_local Iconv cv("CP932", "UTF-8");
    // One character at a time, so the text is cut only between characters.
    while (!utf8.empty()) {
        size_t len = Utf8Length(utf8);
        std::string piece;
        std::string_view one = utf8.substr(0, len == 0 ? 1 : len);
        if (len == 1) {
            piece = one;  // ASCII is the same in both
        } else if (len == 0 || !cv.Ok() || !cv.Convert(one, piece)) {
            piece = "?";
        }
        if (out.size() + piece.size() > width) break;
        out += piece;
        utf8.remove_prefix(len == 0 ? 1 : len);
    }
    out.resize(width, ' ');
    return out;
}

}  // namespace qarn
