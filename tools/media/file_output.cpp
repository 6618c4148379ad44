// file_output.cpp: write beside the target, then rename over it.
#include "file_output.h"

#include <fstream>
#include <system_error>

namespace qarn::media {

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                         std::string& error) {
    std::filesystem::path temp = target;
    // The ".part" file sits beside the target, so the finished bytes only appear under the
    // target's name through the rename.
    temp += ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            error = "cannot write " + temp.string();
            std::error_code ignored;
            // The partial file is removed and any removal error is ignored, so the write error
            // stays the one reported.
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        // The message is built before ec is reused for the cleanup, so the rename failure's reason
        // is kept.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace qarn::media
