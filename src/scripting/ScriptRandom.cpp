/*
 * Replaces Lua's two random functions with ones that draw from and reseed gPlayRandom, the
 * generator all script states share.
 */
#include "scripting/ScriptRandom.h"

#include "engine/PlayRandom.h"
#include "scripting/LuaHeaders.h"

#include <cmath>

namespace Frame
{

namespace
{
// Lua 5.1's own rules: no argument gives [0,1), one gives 1..m, two give m..n.
int Random(lua_State* state)
{
    // The remainder is below Max, so r stays below 1 and the results stay within their upper
    // bound. The draw comes before the argument checks, so a call that fails still advances the
    // generator.
    const lua_Number r =
        lua_Number(gPlayRandom.Next() % PlayRandom::Max) / lua_Number(PlayRandom::Max);
    switch (lua_gettop(state))
    {
    case 0:
        lua_pushnumber(state, r);
        return 1;
    case 1:
    {
        const int high = luaL_checkint(state, 1);
        luaL_argcheck(state, 1 <= high, 1, "interval is empty");
        lua_pushnumber(state, std::floor(r * high) + 1);
        return 1;
    }
    case 2:
    {
        const int low = luaL_checkint(state, 1);
        const int high = luaL_checkint(state, 2);
        luaL_argcheck(state, low <= high, 2, "interval is empty");
        // Widening high first keeps the span from overflowing int. With r = 0.5, random(-2, 2)
        // gives floor(2.5) - 2 = 0.
        lua_pushnumber(state, std::floor(r * (lua_Number(high) - low + 1)) + low);
        return 1;
    }
    default:
        return luaL_error(state, "wrong number of arguments");
    }
}

int RandomSeed(lua_State* state)
{
    gPlayRandom.Seed(static_cast<uint32_t>(luaL_checkint(state, 1)));
    return 0;
}
} // namespace

void ScriptRandom::Install(lua_State* state)
{
    // The math library must be open already; without its table nothing is installed.
    lua_getfield(state, LUA_GLOBALSINDEX, "math");
    if (!lua_istable(state, -1))
    {
        lua_pop(state, 1);
        return;
    }
    lua_pushcfunction(state, Random);
    lua_setfield(state, -2, "random");
    lua_pushcfunction(state, RandomSeed);
    lua_setfield(state, -2, "randomseed");
    lua_pop(state, 1);
}

} // namespace Frame
