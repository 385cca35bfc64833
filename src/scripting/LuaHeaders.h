#pragma once

// The only way Lua's headers enter the program; the build picks LuaJIT or PUC Lua 5.1.
#include <lua.hpp>
#if __has_include(<luajit.h>)
#include <luajit.h>
#endif
