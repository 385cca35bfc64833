#pragma once

namespace Frame
{

class Body;
class GameLogic;

// What a touching pair reported by the physics pass does: damage, pick-ups, wormholes, mines
// and the boss bars. `first` is the ship for ship tests and a bullet for bullet tests.
class CollisionRules
{
public:
    static void Apply(GameLogic& logic, Body* first, Body* second);
    // Gives the physics pass the archetypes with their own collision shapes: dreadnoughts'
    // boxes turned by a quarter of pi, meteors hit by boxes only.
    static void InstallShapeHooks();

private:
    static void ShipTouched(GameLogic& logic, Body* ship, Body* other);
    static void BulletTouched(GameLogic& logic, Body* bullet, Body* other);
};

} // namespace Frame
