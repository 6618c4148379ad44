// beside_name.cpp: a target's name cut to leave room for a suffix.
#include "platform/beside_name.h"

namespace qarn {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string NameStem(const std::filesystem::path& target, size_t suffixBytes) {
    std::string name = target.filename().native();
    const size_t room = suffixBytes < kNameMax ? kNameMax - suffixBytes : 0;
    if (name.size() <= room) return name;
    size_t cut = room;
    while (cut > 0 && IsContinuationByte(name[cut])) --cut;
    name.resize(cut);
    return name;
}

std::filesystem::path BesideName(const std::filesystem::path& target, std::string_view suffix) {
    return target.parent_path() / (NameStem(target, suffix.size()) + std::string(suffix));
}

}  // namespace qarn
