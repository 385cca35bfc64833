#include "scripting/ScriptWatchdog.h"

#include "scripting/LuaHeaders.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

namespace Frame
{

const double ScriptWatchdog::secondsPerCall = 0.050;
const double ScriptWatchdog::secondsPerLook = 0.005;

// Sharing between the script thread and the watchdog:
// - `serial` and `running` are written by the script thread alone and read by the watchdog;
//   `overrun` is written by the watchdog alone. Plain atomics, no locks on the call path.
// - The watchdog looks at the call in progress only while holding `looking`; closing a state
//   and taking a hook off take it too, so the watchdog never touches a closed state, and on
//   LuaJIT every lua_sethook on a watched state happens under it (one at a time).
// - The one unsynchronised write is the watchdog's lua_sethook on LuaJIT while the script
//   runs: the API is made for that (the stand-alone interpreter calls it from a signal handler,
//   LuaJIT's profiler from a timer thread); the interpreter sees the old or the new hook
//   fields and dispatch entries, each word whole, and takes the hook at most a few
//   instructions late. The hook itself decides from `overrun`, so a hook landing on a later
//   call does nothing there. PUC Lua builds never write the state from the watchdog.
namespace
{
using Clock = std::chrono::steady_clock;
using Hook = void (*)(lua_State*, lua_Debug*);

// Odd while a call runs, changed at every start and end: one odd value seen at two looks
// means one call ran all the time in between.
std::atomic<unsigned long> serial{0};
std::atomic<lua_State*> running{nullptr};
std::atomic<unsigned long> overrun{0};
// Where the watchdog set the hook (LuaJIT), so the end of the call takes it off again.
std::atomic<lua_State*> hooked{nullptr};

struct Control
{
    std::mutex looking;
    std::condition_variable wake;
    bool stopping = false;
    Hook hook = nullptr;
    std::mutex life;
    int users = 0;
    std::thread* watcher = nullptr;
};

// Never destroyed: states may outlive static destruction order.
Control& control()
{
    static Control* shared = new Control();
    return *shared;
}

void Watch(Control& c)
{
    const auto budget = std::chrono::duration<double>(ScriptWatchdog::secondsPerCall);
    const auto look = std::chrono::duration<double>(ScriptWatchdog::secondsPerLook);
    unsigned long seen = 0;
    Clock::time_point seenAt;
    std::unique_lock<std::mutex> lock(c.looking);
    while (!c.stopping)
    {
        c.wake.wait_for(lock, look);
        if (c.stopping)
            break;
        // The clock before the serial and after it at the first sighting: the time measured
        // is never longer than the call has run.
        const Clock::time_point before = Clock::now();
        const unsigned long now = serial.load(std::memory_order_acquire);
        if (!(now & 1) || now != seen)
        {
            seen = now;
            seenAt = Clock::now();
            continue;
        }
        if (before - seenAt <= budget)
            continue;
        overrun.store(now, std::memory_order_relaxed);
#ifdef LUAJIT_VERSION
        // Set again at every look while the call goes on, in case the end of an earlier call
        // took it off just now.
        if (lua_State* state = running.load(std::memory_order_relaxed))
        {
            hooked.store(state, std::memory_order_relaxed);
            lua_sethook(state, c.hook, LUA_MASKCOUNT, 1);
        }
#endif
    }
}
} // namespace

void ScriptWatchdog::Acquire(Hook hook)
{
    Control& c = control();
    std::lock_guard<std::mutex> life(c.life);
    if (c.users++ > 0)
        return;
    c.hook = hook;
    c.stopping = false;
    try
    {
        c.watcher = new std::thread(Watch, std::ref(c));
    }
    catch (const std::system_error&)
    {
        // Scripts still run; only a runaway one would hang the game.
        std::fprintf(stderr, "duskfold: cannot start the script watchdog\n");
    }
}

void ScriptWatchdog::Release()
{
    Control& c = control();
    std::lock_guard<std::mutex> life(c.life);
    if (--c.users > 0)
        return;
    {
        std::lock_guard<std::mutex> lock(c.looking);
        c.stopping = true;
    }
    c.wake.notify_all();
    if (!c.watcher)
        return;
    c.watcher->join();
    delete c.watcher;
    c.watcher = nullptr;
}

lua_State* ScriptWatchdog::Begin(lua_State* state)
{
    lua_State* outer = running.load(std::memory_order_relaxed);
    const unsigned long at = serial.load(std::memory_order_relaxed);
    running.store(state, std::memory_order_relaxed);
    serial.store(at + ((at & 1) ? 2 : 1), std::memory_order_release);
    return outer;
}

void ScriptWatchdog::End(lua_State* state, lua_State* outer)
{
    // An outer call goes on with a fresh serial: its clock restarts, never overstating it.
    const unsigned long at = serial.load(std::memory_order_relaxed);
    running.store(outer, std::memory_order_relaxed);
    serial.store(at + (outer ? 2 : 1), std::memory_order_release);
    if (hooked.load(std::memory_order_relaxed) != state)
        return;
    std::lock_guard<std::mutex> lock(control().looking);
    if (hooked.load(std::memory_order_relaxed) == state)
    {
        lua_sethook(state, nullptr, 0, 0);
        hooked.store(nullptr, std::memory_order_relaxed);
    }
}

bool ScriptWatchdog::Overran()
{
    return overrun.load(std::memory_order_relaxed) == serial.load(std::memory_order_relaxed);
}

void ScriptWatchdog::Close(lua_State* state)
{
    std::lock_guard<std::mutex> lock(control().looking);
    if (hooked.load(std::memory_order_relaxed) == state)
        hooked.store(nullptr, std::memory_order_relaxed);
    lua_close(state);
}

} // namespace Frame
