// fuzz_config.cpp: arbitrary "QARN.CFG" contents through the configuration loader and the line parser.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "shared/config.h"

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("qarn-fuzz-config-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(folder / "QARN.CFG", std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    Config config;
    const int16_t result = config.LoadCfgFile(folder);
    if (result == 0 && (config.GameConfigLine < 1 || config.StageParamLine < 1 ||
                        config.SpeedParamLine < 1 || config.ScreenSizeLine < 1))
        __builtin_trap();

    // The same text as one list line, for every number of data values.
    ParamLine row;
    for (int n = 0; n < 10; ++n) ParseParamLine(text, row, n);
    return 0;
}
