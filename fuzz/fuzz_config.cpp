// fuzz_config.cpp: arbitrary "QARN.CFG" contents through the configuration loader and the line parser.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "shared/config.h"
#include "temp_folder.h"

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::TempFolder temp("config");
    const auto& folder = temp.Path();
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
