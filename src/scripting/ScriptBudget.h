#pragma once

#include <cstddef>

struct lua_State;
struct lua_Debug;

namespace Frame
{

// What one script state may use: memory through its own allocator, and time per call through
// a count hook that raises once the watchdog has seen the call overrun. A script over either is
// stopped for good: every later hooked instruction and every pcall raises the stop again, so
// the script cannot swallow it. LuaJIT only runs hooks in its interpreter, so states made here
// run with the compiler off.
class ScriptBudget
{
public:
    static const size_t memoryLimit;   // bytes per state
    static const int hookInstructions; // PUC Lua: instructions between looks at the watchdog

    ScriptBudget();
    ~ScriptBudget();
    ScriptBudget(const ScriptBudget&) = delete;
    ScriptBudget& operator=(const ScriptBudget&) = delete;

    // A fresh state counting against this budget; null when Lua cannot start one. Calls on it
    // go between ScriptWatchdog::Begin and End, and it is closed with ScriptWatchdog::Close.
    lua_State* NewState();
    // The limits hold only while script code runs; engine-side writes (globals set before a
    // call) always get their memory, so they never fail outside a protected call.
    void Enforce(bool on) { enforcing = on; }

    // Why the script was stopped, or null while it may run.
    const char* StopReason() const { return stopReason; }
    size_t Used() const { return used; }

    // The budget of the state (from its allocator), or null for states made elsewhere.
    static ScriptBudget* Of(lua_State* state);
    // Stops the script behind `state` now, with this reason.
    static void Stop(lua_State* state, const char* reason);

private:
    static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
    static void Hook(lua_State* state, lua_Debug* debug);

    size_t used = 0;
    bool enforcing = false;
    const char* stopReason = nullptr;
};

} // namespace Frame
