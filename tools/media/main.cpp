// main.cpp: qarn_media, which writes the game's sounds and help pages into the program folder.
//
// Usage: qarn_media <program folder> <help source folder>
// Any failure is reported on stderr and fails the build step.
#include <cstdio>
#include <filesystem>
#include <string>

#include "file_output.h"
#include "help_pages.h"
#include "sounds.h"
#include "wave_file.h"

int main(int argc, char** argv) {
    using namespace qarn::media;
    if (argc != 3) {
        std::fprintf(stderr, "usage: qarn_media <program folder> <help source folder>\n");
        return 2;
    }
    const std::filesystem::path programDir = argv[1];
    const std::filesystem::path helpDir = argv[2];
    std::string error;
    for (const SoundRecipe& sound : AllSounds()) {
        const auto bytes = EncodeWave(ToPcm16(sound.make()), kSampleRate);
        if (!WriteFileAtomically(programDir / sound.fileName, bytes, error)) {
            std::fprintf(stderr, "qarn_media: %s\n", error.c_str());
            return 1;
        }
    }
    for (const char* page : kHelpPages) {
        if (!InstallHelpPage(helpDir, programDir, page, error)) {
            std::fprintf(stderr, "qarn_media: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
