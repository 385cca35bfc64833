#pragma once

namespace Frame
{

class GameObject;
class PowerUp;

// A pick-up touched by the ship: its gifts merge into the ship's record and it is consumed.
class PowerUpPickUp
{
public:
    // `record` may be null (a ship without a record takes nothing but still consumes it).
    static void Collect(PowerUp* record, PowerUp* gift);
    static void Merge(PowerUp& record, const PowerUp& gift);
};

} // namespace Frame
