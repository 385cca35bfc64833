#pragma once

#include "platform/PadState.h"

namespace Frame
{

class Body;
class GameLogic;

// The player's per-frame handling of the ship: steering within the playfield, the banking
// animation, the fire, bomb, mini wormhole and pause controls, and the ship's meters.
class ShipControl
{
public:
    struct Limits
    {
        float right, left, up, down;
        bool horizontal;
    };

    // Where the ship's centre may still move, for the current game state and the ship's side.
    static Limits LimitsFor(int state, int side);

    static void Control(GameLogic& logic, Body* ship, float dt);
    static void HoldMiniWormhole(Body* ship);
    static void CloseMiniWormhole(Body* ship);

    static constexpr int DeadZone = PadStickDeadZone;
    static constexpr float StickFullScale = PadStickFullScale;
    static constexpr float Speed = 240.0f;
};

} // namespace Frame
