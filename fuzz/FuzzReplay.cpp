// Replay files: a replay that parses serialises to bytes that parse to the same replay.
#include "platform/Replay.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto replay =
        Frame::Replay::Parse(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (!replay)
        return 0;
    std::string bytes = replay->Serialize();
    auto again = Frame::Replay::Parse(bytes, &error);
    if (!again || again->Serialize() != bytes)
        __builtin_trap();
    return 0;
}
