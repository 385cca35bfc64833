#pragma once

#include <string>

struct lua_State;

namespace Frame
{

// The functions scripts call, registered as globals in every script's state.
class EngineFunctions
{
public:
    static void Register(lua_State* state);
    // How many arguments the named function reads, or -1 when it is not an engine function.
    static int Arguments(const std::string& name);

    static const int count;
};

} // namespace Frame
