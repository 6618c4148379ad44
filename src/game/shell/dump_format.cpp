// dump_format.cpp: numbers, flags, indexes and fields as the dump writes
// them, and the row picture of a configuration line.
#include "game/shell/dump_format.h"

#include "game/shell/dump.h"

namespace qarn {

namespace dumpfmt {

namespace {

constexpr const char* kEol = "\r\n";

}  // namespace

std::string Num(int64_t v) {
    // The magnitude as unsigned, so even the most negative value has one.
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return (v < 0 ? "-" : " ") + std::to_string(magnitude) + " ";
}

std::string Bool(int64_t v) { return v != 0 ? "True" : "False"; }

std::string TwoDigits(int v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }

void Line(std::string& out, std::string_view text) {
    out += text;
    out += kEol;
}

void Separator(std::string& out, Rule rule) { Line(out, std::string(size_t(rule.width), rule.ch)); }

void Fields(std::string& out, std::string_view indent, std::initializer_list<Field> fields) {
    out += indent;
    bool first = true;
    for (const Field& f : fields) {
        if (!first) out += ' ';
        first = false;
        out += f.label;
        out += " = ";
        out += f.value;
    }
    out += kEol;
}

}  // namespace dumpfmt

std::string FormatParamRow(const ParamLine& row) {
    constexpr size_t kFieldWidth = 4;
    std::string out;
    for (int16_t v : row) {
        const std::string digits = std::to_string(v);
        if (digits.size() < kFieldWidth) out.append(kFieldWidth - digits.size(), ' ');
        out += digits;
        out += ' ';
    }
    return out;
}

}  // namespace qarn
