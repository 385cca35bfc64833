// Effect files: techniques, passes and their GLSL sections.
#include "graphics/Effect.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Frame::Effect effect;
    std::string errors;
    if (effect.Parse(std::string(reinterpret_cast<const char*>(data), size), errors))
        effect.SetTechnique("Basic");
    return 0;
}
