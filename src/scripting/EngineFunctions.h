#pragma once

struct lua_State;

namespace Frame
{

// The functions scripts call, registered as globals in every script's state.
class EngineFunctions
{
public:
    static void Register(lua_State* state);

    static const int count;
};

} // namespace Frame
