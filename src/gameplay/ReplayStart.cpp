/*
 * Saves and restores the state that carries over into a level attempt. Capture reads it from the
 * game's global systems and Settings lists what differs from default play; Apply writes both back,
 * restores the earlier input and reseeds the random generators. Capture and Apply must cover the
 * same fields, or a replay starts from values left by the current session.
 */
#include "gameplay/ReplayStart.h"

#include "engine/Engine.h"
#include "engine/PlayRandom.h"
#include "engine/PlayState.h"
#include "gameplay/GameLogic.h"
#include "menus/MainMenu.h"
#include "physics/Physics.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/InputSnapshot.h"
#include "platform/Replay.h"
#include "platform/WindowsSystem.h"

namespace Frame
{

ReplayCarry ReplayStart::Capture()
{
    // A system that doesn't exist leaves its fields at the ReplayCarry defaults.
    ReplayCarry carry;
    if (gEngine)
        carry.dt = gEngine->dt;
    if (gPhysics)
    {
        carry.paused = gPhysics->paused;
        carry.pauseCooldown = gPhysics->pauseCooldown;
    }
    if (gPlay)
        carry.focusPaused = gPlay->focusPaused;
    if (gLogic)
        carry.bombCooldown = gLogic->bombCooldown;
    if (gInput && gInput->gamepad)
    {
        carry.padPreviousButtons = gInput->gamepad->previousButtons;
        carry.padButtonsChanged = gInput->gamepad->buttonsChanged;
    }
    if (gMainMenu)
    {
        carry.menuMode = uint8_t(gMainMenu->mode);
        carry.menuCurrentMode = uint8_t(gMainMenu->currentMode);
    }
    return carry;
}

std::vector<std::pair<std::string, std::string>> ReplayStart::Settings()
{
    std::vector<std::pair<std::string, std::string>> settings;
    if (gLogic && gLogic->invincible)
        settings.emplace_back("invincible", "1");
    // A practice run at a lower speed says so; its passes are the same.
    if (gWindows && gWindows->gameSpeed != 100)
        settings.emplace_back("speed", std::to_string(gWindows->gameSpeed));
    return settings;
}

void ReplayStart::Apply(const Replay& replay)
{
    const ReplayCarry& carry = replay.carry;
    if (gEngine)
        gEngine->dt = carry.dt;
    if (gPhysics)
    {
        gPhysics->paused = carry.paused;
        gPhysics->pauseCooldown = carry.pauseCooldown;
    }
    if (gPlay)
        gPlay->focusPaused = carry.focusPaused;
    if (gLogic)
    {
        gLogic->bombCooldown = carry.bombCooldown;
        // Settings omits defaults, so a missing key means off. Without this reset, invincibility
        // from the current session would carry into the replay.
        gLogic->invincible = false;
        for (const auto& [key, value] : replay.settings)
            if (key == "invincible")
                gLogic->invincible = value == "1";
    }
    if (gInput)
    {
        InputSnapshot::Restore(replay.before, *gInput);
        if (gInput->gamepad)
        {
            // Set after Restore, so the carried button values are the ones that stand when the
            // level starts.
            gInput->gamepad->previousButtons = carry.padPreviousButtons;
            gInput->gamepad->buttonsChanged = carry.padButtonsChanged;
        }
    }
    if (gMainMenu)
    {
        gMainMenu->mode = carry.menuMode;
        gMainMenu->currentMode = carry.menuCurrentMode;
    }
    // One seed serves both generators, matching what the recorder does when an attempt begins.
    gPlayRandom.Seed(replay.seed);
    gEffectRandom.Seed(replay.seed);
}

} // namespace Frame
