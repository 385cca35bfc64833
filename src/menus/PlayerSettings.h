#pragma once

#include "engine/SettingsKeeper.h"

#include <string>

namespace Frame
{

// The settings the menus change, kept in the player's settings file: full screen, the
// resolution, both volumes, the controls and the display aids and practice speed. Other parts add their own keys to `keeper`; Save keeps them.
class PlayerSettings
{
public:
    static constexpr const char* fullScreenKey = "display.fullscreen";
    static constexpr const char* widthKey = "display.width";
    static constexpr const char* heightKey = "display.height";
    static constexpr const char* musicKey = "volume.music";
    static constexpr const char* effectsKey = "volume.effects";
    static constexpr const char* hitboxKey = "access.hitbox";
    static constexpr const char* flashingKey = "access.reducedflashing";
    static constexpr const char* speedKey = "access.speed";

    PlayerSettings();
    ~PlayerSettings();
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    // Reads the file (a missing or damaged one gives the running defaults) and applies it to
    // the display and the sound manager.
    void LoadAndApply(const std::string& path);
    // Takes the current display and volumes into the keeper and writes the file; false when
    // it cannot be written (play goes on).
    bool Save();

    SettingsKeeper keeper;

private:
    bool saveFailureShown = false;
};

// Null when nothing keeps settings (tests and tools run on defaults).
extern PlayerSettings* gPlayerSettings;

} // namespace Frame
