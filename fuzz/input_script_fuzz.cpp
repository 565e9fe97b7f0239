// Fuzzes the input-script parser, then plays the parsed script to its end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/input_script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script = engine::InputScript::Parse(text, "fuzz");
    script.Restart();
    // A bounded number of frames: entries timed far ahead are simply left unplayed.
    for (int frame = 0; frame < 1000 && !script.Finished(); ++frame) script.NextFrame(1.0 / 60.0);
    return 0;
}
