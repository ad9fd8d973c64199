// Fuzz target: an input replay as --input reads it. A bad line is refused with its line named; nothing
// may crash, overflow or take the memory.

#include "engine/input/InputReplay.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::InputReplay replay;
    std::string error;
    replay.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    return 0;
}
