// duskfold-sim input scripts, parsed and applied to the headless devices.
#include "platform/headless/HeadlessPlatform.h"
#include "sim/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Frame::InputScript script;
    std::string error;
    if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), error))
        return 0;
    Frame::HeadlessPlatform platform;
    // One platform takes passes 0 to 63 in order, so whatever an early pass leaves set on it is
    // still there when later ones are applied.
    for (int pass = 0; pass < 64; ++pass)
        script.Apply(pass, platform);
    return 0;
}
