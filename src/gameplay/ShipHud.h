#pragma once

namespace Frame
{

// The HUD pieces that show the ship's stores; every call is skipped when its slot is not set.
class ShipHud
{
public:
    // The lives counter shows 5 - lives, for lives in [lowest, highest] only.
    static void ShowLives(int lives, int lowest, int highest);
    // After a bomb: 2, 1 and 0 have pictures; after a pick-up: 2, 1 and 3.
    static void ShowBombsAfterBomb(int bombs);
    static void ShowBombsAfterPickUp(int bombs);
};

} // namespace Frame
