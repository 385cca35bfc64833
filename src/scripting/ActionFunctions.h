#pragma once

struct lua_State;

namespace Frame
{

// Engine functions with which a script acts on the world: shots, lasers, particles, pick-ups,
// wormholes, meteors, latching onto the ship and boss phases.
class ActionFunctions
{
public:
    static int Shoot(lua_State* state);
    static int ShootAtShip(lua_State* state);
    static int ResetShot(lua_State* state);
    static int ShootLaser(lua_State* state);
    static int StopLaser(lua_State* state);
    static int EmitParticles(lua_State* state);
    static int WormHoleParticles(lua_State* state);
    static int SpawnHole(lua_State* state);
    static int LaunchMeteor(lua_State* state);
    static int DropPowerUp(lua_State* state);
    static int ChangeState(lua_State* state);
    static int Latch(lua_State* state);
};

} // namespace Frame
