/*
 * Carries settings between the keeper and the running input, window, sound and graphics objects.
 * LoadAndApply reads the file and pushes its values out; Save collects the values in force and
 * writes them back. Each of those objects is reached through a global that may be null, and its
 * keys are then passed over, so Save leaves what the keeper already holds for them.
 */
#include "menus/PlayerSettings.h"

#include "graphics/Graphics.h"
#include "platform/Input.h"
#include "platform/WindowsSystem.h"
#include "sound/SoundManager.h"

#include <cstdio>

namespace Frame
{

PlayerSettings* gPlayerSettings = nullptr;

namespace
{
// Sizes outside these are not a display anyone has; the file was damaged or hand-edited.
constexpr int minWidth = 320, maxWidth = 7680;
constexpr int minHeight = 240, maxHeight = 4320;
constexpr int maxVolume = 255;
} // namespace

PlayerSettings::PlayerSettings()
{
    gPlayerSettings = this;
}

PlayerSettings::~PlayerSettings()
{
    // A newer instance may have taken the global over; it must not be cleared from under it.
    if (gPlayerSettings == this)
        gPlayerSettings = nullptr;
}

void PlayerSettings::LoadAndApply(const std::string& path)
{
    keeper.Load(path);
    if (gInput)
        gInput->bindings.Load(keeper);
    if (gWindows)
    {
        // The range alone would let 60 through, so the three allowed speeds are checked
        // separately; 60 is noted as damage and the game runs at 100.
        const int speed = keeper.GetInt(speedKey, 100, 50, 100);
        const bool known = speed == 100 || speed == 75 || speed == 50;
        if (!known)
            keeper.NoteDamage(std::string(speedKey) + " is not 100, 75 or 50");
        gWindows->SetGameSpeed(known ? speed : 100);
    }
    if (gSound)
    {
        // The current volume is the fallback, so a file without this key changes nothing.
        gSound->SetMusicVolume(keeper.GetInt(musicKey, gSound->GetMusicVolume(), 0, maxVolume));
        gSound->SetEffectsVolume(
            keeper.GetInt(effectsKey, gSound->GetEffectsVolume(), 0, maxVolume));
    }
    if (!gGraphics)
        return;
    gGraphics->showHitbox = keeper.GetBool(hitboxKey, false);
    gGraphics->reducedFlashing = keeper.GetBool(flashingKey, false);
    // Full screen and both sizes are read before the display is touched, so their fallbacks are
    // the values in force on entry, whatever the mode switch does to them.
    const bool full = keeper.GetBool(fullScreenKey, gGraphics->fullScreen);
    const int width = keeper.GetInt(widthKey, gGraphics->width, minWidth, maxWidth);
    const int height = keeper.GetInt(heightKey, gGraphics->height, minHeight, maxHeight);
    if (full != gGraphics->fullScreen)
    {
        if (full)
            gGraphics->EnterFullScreen();
        else
            gGraphics->LeaveFullScreen();
    }
    // Compared after the mode switch, against the size then in force, so no resize is asked for
    // when the switch already brought the wanted one.
    if ((width != gGraphics->width || height != gGraphics->height) && gWindows)
        gWindows->SetResolution(width, height);
}

bool PlayerSettings::Save()
{
    if (gInput)
        gInput->bindings.Save(keeper);
    if (gSound)
    {
        // Volumes, speed and display values are taken from the running objects at this moment, so
        // callers change those first and then save.
        keeper.SetInt(musicKey, gSound->GetMusicVolume());
        keeper.SetInt(effectsKey, gSound->GetEffectsVolume());
    }
    if (gWindows)
        keeper.SetInt(speedKey, gWindows->gameSpeed);
    if (gGraphics)
    {
        keeper.SetBool(hitboxKey, gGraphics->showHitbox);
        keeper.SetBool(flashingKey, gGraphics->reducedFlashing);
        keeper.SetBool(fullScreenKey, gGraphics->fullScreen);
        keeper.SetInt(widthKey, gGraphics->width);
        keeper.SetInt(heightKey, gGraphics->height);
    }
    if (keeper.Save())
        return true;
    // Once: a read-only home would otherwise repeat it at every change.
    if (!saveFailureShown)
        std::fprintf(
            stderr, "duskfold: cannot save the settings to '%s'; they last until the game closes\n",
            keeper.Path().empty() ? "(no home folder)" : keeper.Path().c_str());
    // A later successful save does not reset this, so the message appears at most once per object.
    saveFailureShown = true;
    return false;
}

} // namespace Frame
