#pragma once

struct lua_State;

namespace Frame
{

// Scripts' math.random and math.randomseed, drawing from play's generator so that a seeded run
// and its replay give every script the same numbers on LuaJIT and PUC Lua alike.
class ScriptRandom
{
public:
    // Replaces the two functions in the state's math table.
    static void Install(lua_State* state);
};

} // namespace Frame
