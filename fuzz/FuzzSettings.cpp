// The player's settings file: whatever is read, what is written reads back the same.
#include "engine/SettingsKeeper.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Frame::SettingsKeeper settings;
    settings.report = [](const std::string&) {};
    settings.Parse(std::string(reinterpret_cast<const char*>(data), size));
    settings.GetInt("volume.music", 5, 0, 255);
    settings.GetBool("display.fullscreen", true);
    std::string written = settings.Text();
    Frame::SettingsKeeper again;
    again.report = [](const std::string&) {};
    again.Parse(written);
    if (again.Text() != written)
        __builtin_trap();
    return 0;
}
