// sjis.h: Shift-JIS (code page 932) <-> UTF-8 for the fixed-width record texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qarn {

// Converts Shift-JIS bytes to UTF-8. Blank padding is kept; a byte sequence
// that does not convert becomes U+FFFD and the conversion goes on.
std::string SjisToUtf8(std::string_view sjis);

// Converts UTF-8 to exactly `width` Shift-JIS bytes: cut at a whole character
// when too long, padded with blanks (0x20) when short. A character that has no
// Shift-JIS form becomes '?'.
std::string Utf8ToSjis(std::string_view utf8, size_t width);

}  // namespace qarn
