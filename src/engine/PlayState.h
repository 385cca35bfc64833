#pragma once

namespace Frame
{

class Body;
class PauseMenu;

// What the rules of play publish for the layers below them (physics, graphics, sound, scripting,
// levels, menus): the ship, the boss count and the pause and cursor wishes. Game logic owns it;
// the layers below read and reset it here instead of reaching up into gameplay.
struct PlayState
{
    // The ship whether it is controllable or parked; null when there is none.
    Body* Ship() const { return player ? player : parkedPlayer; }

    Body* player = nullptr;
    Body* parkedPlayer = nullptr;
    // Opaque below gameplay: only whether a pause menu is open matters there.
    PauseMenu* pauseMenu = nullptr;
    int bossCount = 0;
    bool cursorVisible = true;
    bool focusPaused = false;
    // One flag per pick-up kind (PowerUp::kindFiles): a pick-up of that kind is in play.
    bool powerUpPresent[8] = {};
};

// Null while there is no game logic.
extern PlayState* gPlay;

} // namespace Frame
