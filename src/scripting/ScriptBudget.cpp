#include "scripting/ScriptBudget.h"

#include "scripting/LuaHeaders.h"
#include "scripting/ScriptWatchdog.h"

#include <cstdlib>

namespace Frame
{

const size_t ScriptBudget::memoryLimit = size_t(64) << 20;
const int ScriptBudget::hookInstructions = 10000;

namespace
{
const char* const overMemory = "used more than 64 MB; the script is stopped";
const char* const overTime = "ran longer than 50 ms in one call; the script is stopped";
} // namespace

ScriptBudget::ScriptBudget()
{
    ScriptWatchdog::Acquire(Hook);
}

ScriptBudget::~ScriptBudget()
{
    ScriptWatchdog::Release();
}

void* ScriptBudget::Allocate(void* self, void* block, size_t oldSize, size_t newSize)
{
    auto* budget = static_cast<ScriptBudget*>(self);
    if (!block)
        oldSize = 0;
    if (newSize == 0)
    {
        std::free(block);
        budget->used -= oldSize;
        return nullptr;
    }
    // Shrinking must always succeed; growing past the limit stops the script.
    if (newSize > oldSize && budget->enforcing)
    {
        if (!budget->stopReason && budget->used - oldSize + newSize > memoryLimit)
            budget->stopReason = overMemory;
        if (budget->stopReason)
            return nullptr;
    }
    void* grown = std::realloc(block, newSize);
    if (!grown)
        return newSize <= oldSize ? block : nullptr;
    budget->used = budget->used - oldSize + newSize;
    return grown;
}

void ScriptBudget::Hook(lua_State* state, lua_Debug*)
{
    ScriptBudget* budget = Of(state);
    if (!budget || !budget->enforcing)
        return;
    if (!budget->stopReason)
    {
        // A hook the watchdog set for a call that has just ended finds this one in time.
        if (!ScriptWatchdog::Overran())
            return;
        budget->stopReason = overTime;
    }
    // From now on every instruction fails, whatever pcall the script wraps itself in. On
    // LuaJIT the watchdog has set count 1 already and is the only one to set hooks.
#ifndef LUAJIT_VERSION
    lua_sethook(state, Hook, LUA_MASKCOUNT, 1);
#endif
    lua_pushstring(state, budget->stopReason);
    lua_error(state);
}

lua_State* ScriptBudget::NewState()
{
    lua_State* state = lua_newstate(Allocate, this);
    if (!state)
        return nullptr;
#ifndef LUAJIT_VERSION
    // PUC Lua tests its hook mask at every instruction anyway, and a coroutine inherits the
    // hook of the thread that made it: set once, it reaches all of them.
    lua_sethook(state, Hook, LUA_MASKCOUNT, hookInstructions);
#endif
    return state;
}

ScriptBudget* ScriptBudget::Of(lua_State* state)
{
    void* self = nullptr;
    lua_Alloc allocator = lua_getallocf(state, &self);
    return allocator == Allocate ? static_cast<ScriptBudget*>(self) : nullptr;
}

void ScriptBudget::Stop(lua_State* state, const char* reason)
{
    if (ScriptBudget* budget = Of(state))
        if (!budget->stopReason)
            budget->stopReason = reason;
}

} // namespace Frame
