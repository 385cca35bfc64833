#pragma once

struct lua_State;
struct lua_Debug;

namespace Frame
{

// Times script calls from a thread of its own, so a call that behaves pays two stores and no
// clock read for its time budget. A call the watchdog has seen running for longer than the
// budget is marked as overrun; on LuaJIT, whose hooks slow every instruction while set, the
// watchdog only then sets the count hook on the state. On PUC Lua the hook stays set (it costs
// next to nothing there, and only set per thread does it reach every coroutine).
class ScriptWatchdog
{
public:
    static const double secondsPerCall; // one call of the chunk or of Death
    static const double secondsPerLook; // how often the watchdog looks at the call in progress

    // The first user starts the thread, the last one gone stops and joins it. `hook` is what
    // the watchdog sets on an overrunning state.
    static void Acquire(void (*hook)(lua_State*, lua_Debug*));
    static void Release();

    // Around every script call (calls may nest): Begin returns what End needs to restore.
    static lua_State* Begin(lua_State* state);
    static void End(lua_State* state, lua_State* outer);
    // True inside a call that has run longer than the budget; read by the hook.
    static bool Overran();
    // Closes a state the watchdog may be looking at.
    static void Close(lua_State* state);
};

} // namespace Frame
