/*
 * Binds the names that scripts call to their C++ functions by writing a table of pairs into a Lua
 * state's globals. LuaScript does this once for each state it opens, before the file's code can
 * run.
 */
#include "scripting/EngineFunctions.h"

#include "scripting/ActionFunctions.h"
#include "scripting/LuaHeaders.h"
#include "scripting/MovementFunctions.h"

namespace Frame
{

namespace
{
struct Entry
{
    const char* name;
    lua_CFunction function;
};

using M = MovementFunctions;
using A = ActionFunctions;
// The strings are the interface to the script files: renaming one leaves scripts calling nil,
// which is a Lua error. A new function needs a row here before scripts can reach it.
const Entry entries[] = {
    {"SetYVelocity", M::SetYVelocity},
    {"SetXVelocity", M::SetXVelocity},
    {"SetVelocity", M::SetVelocity},
    {"SetXAcceleration", M::SetXAcceleration},
    {"SetYAcceleration", M::SetYAcceleration},
    {"SetAcceleration", M::SetAcceleration},
    {"MoveDown", M::MoveDown},
    {"SetAngle", M::SetAngle},
    {"Accelerate", M::Accelerate},
    {"ChangeVelocity", M::ChangeVelocity},
    {"SineWave", M::SineWave},
    {"Circle", M::Circle},
    {"ChangeAngle", M::ChangeAngle},
    {"Scale", M::Scale},
    {"AccelerateToShip", M::AccelerateToShip},
    {"AccelerateToPoint", M::AccelerateToPoint},
    {"Shoot", A::Shoot},
    {"ShootAtShip", A::ShootAtShip},
    {"EmitParticles", A::EmitParticles},
    {"WormHoleParticles", A::WormHoleParticles},
    {"ShootLaser", A::ShootLaser},
    {"StopLaser", A::StopLaser},
    {"ResetShot", A::ResetShot},
    {"SpawnHole", A::SpawnHole},
    {"Destroy", M::Destroy},
    {"ChangeSprite", M::ChangeSprite},
    {"DropPowerUp", A::DropPowerUp},
    {"Latch", A::Latch},
    {"ChangeColor", M::ChangeColor},
    {"SetColor", M::SetColor},
    {"Rotate", M::Rotate},
    {"RotateTurret", M::RotateTurret},
    {"ChangeState", A::ChangeState},
    {"LaunchMeteor", A::LaunchMeteor},
};
} // namespace

// Worked out from the table's size, so it follows when rows are added or removed.
const int EngineFunctions::count = int(sizeof(entries) / sizeof(entries[0]));

void EngineFunctions::Register(lua_State* state)
{
    for (const Entry& entry : entries)
    {
        // The closure has no upvalues, and lua_setfield pops it again, so the stack ends each turn
        // at its former height.
        lua_pushcclosure(state, entry.function, 0);
        lua_setfield(state, LUA_GLOBALSINDEX, entry.name);
    }
}

} // namespace Frame
