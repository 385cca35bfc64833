#pragma once

#include <cstddef>

struct lua_State;
struct lua_Debug;

namespace Frame
{

// What one script state may use: memory through its own allocator, and time per call through
// a count hook set once on the state. A script over either is stopped for good: every later
// instruction raises the stop again, so pcall inside the script cannot swallow it. LuaJIT only
// runs hooks in its interpreter, so states made here run with the compiler off.
class ScriptBudget
{
public:
    static const size_t memoryLimit;    // bytes per state
    static const double secondsPerCall; // one call of the chunk or of Death
    static const int hookInstructions;  // instructions between looks at the clock

    ScriptBudget() = default;
    ScriptBudget(const ScriptBudget&) = delete;
    ScriptBudget& operator=(const ScriptBudget&) = delete;

    // A fresh state counting against this budget, hook set; null when Lua cannot start one.
    lua_State* NewState();
    // Marks the start of a script call: a counter bump, no clock read.
    static void BeginCall() { ++callSerial; }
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
    static double Now();

    static unsigned long callSerial;
    size_t used = 0;
    bool enforcing = false;
    const char* stopReason = nullptr;
    unsigned long seenSerial = 0;
    double seenAt = 0.0;
};

} // namespace Frame
