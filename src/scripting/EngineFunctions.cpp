/*
 * Binds the names scripts call to C++ functions through one constant table. Register walks the
 * rows to create a global for each in a Lua state, while Arguments searches the same rows by name,
 * so a new row reaches both without further edits. LuaScript's constructor calls Register once for
 * its own state, before the script file is loaded.
 */
#include "scripting/EngineFunctions.h"

#include "scripting/ActionFunctions.h"
#include "scripting/LuaHeaders.h"
#include "scripting/MovementFunctions.h"

#include <string>

namespace Frame
{

namespace
{
struct Entry
{
    const char* name;
    lua_CFunction function;
    // How many arguments the function reads; missing ones read as 0 or nil.
    int arguments;
};

using M = MovementFunctions;
using A = ActionFunctions;
const Entry entries[] = {
    {"SetYVelocity", M::SetYVelocity, 1},
    {"SetXVelocity", M::SetXVelocity, 1},
    {"SetVelocity", M::SetVelocity, 1},
    {"SetXAcceleration", M::SetXAcceleration, 1},
    {"SetYAcceleration", M::SetYAcceleration, 1},
    {"SetAcceleration", M::SetAcceleration, 1},
    {"MoveDown", M::MoveDown, 0},
    {"SetAngle", M::SetAngle, 1},
    {"Accelerate", M::Accelerate, 1},
    {"ChangeVelocity", M::ChangeVelocity, 2},
    {"SineWave", M::SineWave, 2},
    {"Circle", M::Circle, 2},
    {"ChangeAngle", M::ChangeAngle, 1},
    {"Scale", M::Scale, 1},
    {"AccelerateToShip", M::AccelerateToShip, 1},
    {"AccelerateToPoint", M::AccelerateToPoint, 1},
    {"Shoot", A::Shoot, 8},
    {"ShootAtShip", A::ShootAtShip, 8},
    {"EmitParticles", A::EmitParticles, 10},
    {"WormHoleParticles", A::WormHoleParticles, 12},
    {"ShootLaser", A::ShootLaser, 3},
    {"StopLaser", A::StopLaser, 0},
    {"ResetShot", A::ResetShot, 0},
    {"SpawnHole", A::SpawnHole, 0},
    {"Destroy", M::Destroy, 0},
    {"ChangeSprite", M::ChangeSprite, 3},
    {"DropPowerUp", A::DropPowerUp, 0},
    {"Latch", A::Latch, 0},
    {"ChangeColor", M::ChangeColor, 4},
    {"SetColor", M::SetColor, 4},
    {"Rotate", M::Rotate, 1},
    {"RotateTurret", M::RotateTurret, 0},
    {"ChangeState", A::ChangeState, 0},
    {"LaunchMeteor", A::LaunchMeteor, 0},
};
} // namespace

// Follows the size of the table by itself, so adding or removing a row needs no change here.
const int EngineFunctions::count = int(sizeof(entries) / sizeof(entries[0]));

int EngineFunctions::Arguments(const std::string& name)
{
    // Exact, case-sensitive match: "shoot" finds nothing and gives -1, which differs from the 0 of
    // a known function without arguments such as "MoveDown".
    for (const Entry& entry : entries)
        if (name == entry.name)
            return entry.arguments;
    return -1;
}

void EngineFunctions::Register(lua_State* state)
{
    for (const Entry& entry : entries)
    {
        // The functions carry no upvalues; they find their object through the current pointers
        // instead. lua_setfield pops the function again, so the stack ends as it began.
        lua_pushcclosure(state, entry.function, 0);
        lua_setfield(state, LUA_GLOBALSINDEX, entry.name);
    }
}

} // namespace Frame
