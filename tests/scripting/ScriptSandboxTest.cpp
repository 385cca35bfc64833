/*
 * Runs misbehaving and ordinary Lua scripts through gScripting and checks that limits on time,
 * memory, binary chunks and patterns hold without disturbing other objects. Most tests go through
 * RunBeside, which updates a hostile script next to a good one and returns what was written to
 * stderr. Scripts report back through the velocity they set, often as a sum in which each part
 * stands for one check. The watchdog test instead calls ScriptWatchdog directly, nesting one Begin
 * and End pair inside another.
 */
#include "scripting/ScriptFixture.h"

#include "engine/ContentFaults.h"
#include "scripting/ScriptBudget.h"
#include "scripting/ScriptSandbox.h"
#include "scripting/ScriptWatchdog.h"

#include <chrono>
#include <thread>

namespace Frame
{
namespace
{

using namespace Testing;

class ScriptSandboxTest : public ScriptTest
{
protected:
    // Runs `passes` passes of the hostile script beside a well-behaved one and checks that the
    // game went on: the good object kept moving, the hostile one kept its clock.
    std::string RunBeside(const std::string& hostile, int passes = 3)
    {
        Script("LuaScripts/Hostile.lua", hostile);
        Script("LuaScripts/Good.lua", "SetYAcceleration(1)\n");
        bad = Make("LuaScripts/Hostile.lua");
        good = Make("LuaScripts/Good.lua", true, true, "Good.txt");
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < passes; ++i)
            gScripting->Update(0.016f);
        std::string err = ::testing::internal::GetCapturedStderr();
        // The good script gains 1 per pass, so three passes give 3; a pass cut short by its
        // neighbour would leave less.
        EXPECT_FLOAT_EQ(good.body->velocity.y, float(passes));
        // The clock must advance even in passes where the script was stopped: 3 * 0.016 = 0.048.
        // The tolerance covers float rounding in the repeated sums.
        EXPECT_NEAR(bad.script->counter, 0.016f * float(passes), 1e-5f);
        return err;
    }
    static int Count(const std::string& text, const std::string& needle)
    {
        int n = 0;
        // The search resumes one character after each hit, so overlapping matches count too.
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++n;
        return n;
    }
    Scripted bad, good;
};

TEST_F(ScriptSandboxTest, RunawayScriptsAreStoppedOnceAndTheirObjectsGoOn)
{
    // The pcall, xpcall and coroutine cases try to swallow the error that stops them and carry on
    // looping, so a stop that a script can catch would fail here. The reason is the text expected
    // on stderr.
    const struct
    {
        const char* name;
        const char* script;
        const char* reason;
    } cases[] = {
        {"endless loop", "while true do end\n", "ran longer than 50 ms"},
        {"loop in pcall", "while true do pcall(function() while true do end end) end\n",
         "ran longer than 50 ms"},
        {"loop in xpcall",
         "while true do xpcall(function() while true do end end, function() while true do end "
         "end) end\n",
         "ran longer than 50 ms"},
        {"loop in a coroutine",
         "local co = coroutine.create(function() while true do end end)\n"
         "while true do coroutine.resume(co) end\n",
         "ran longer than 50 ms"},
        {"allocation loop",
         "t = t or {}\nwhile true do t[#t + 1] = string.rep('x', 100000) .. #t end\n",
         "used more than 64 MB"},
        {"allocation in pcall",
         "local s = 'x'\nwhile true do pcall(function() s = s .. s end) end\n",
         "used more than 64 MB"},
    };
    for (const auto& c : cases)
    {
        // The cases share one script path, so what was reported for the last case is cleared
        // before the next one has to be reported.
        ContentFaults::Clear();
        auto start = std::chrono::steady_clock::now();
        std::string err = RunBeside(c.script);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Three passes ran, yet the path and the reason may each appear once: the stop is told
        // when it happens and not again on later passes.
        EXPECT_EQ(Count(err, "LuaScripts/Hostile.lua"), 1) << c.name << "\n" << err;
        EXPECT_EQ(Count(err, c.reason), 1) << c.name << "\n" << err;
        // A stopped script does not get a second chance to hang a pass (a hang, not a speed
        // figure: one stop takes 50 ms).
        EXPECT_LT(seconds, 10.0) << c.name;
        // The script record outlives its Lua state, so a stopped script is recognised by a null
        // state, not by a missing record.
        LuaScript* script = gScripting->GetScript("LuaScripts/Hostile.lua");
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->state, nullptr) << c.name; // its memory is given back
        // The next RunBeside makes a new pair, so this one is destroyed and flushed first.
        DestroyObject(bad.object);
        DestroyObject(good.object);
        game.Flush();
    }
}

TEST_F(ScriptSandboxTest, OnlyTextChunksLoad)
{
    // Three loads must be refused: loadstring, load with a string, and load with a reader function
    // that delivers the chunk in pieces. Each adds 10, and the text chunk returns 2, so the result
    // is 3 * 10 + 2 = 32; one chunk let through would give 22.
    std::string err = RunBeside(
        "local refused = 0\n"
        "local f, e = loadstring('\\27LJ\\2\\0junk')\n"
        "if not f and e == 'binary chunks cannot be loaded' then refused = refused + 1 end\n"
        "f, e = load('\\27Lua\\81\\0junk')\n"
        "if not f and e == 'binary chunks cannot be loaded' then refused = refused + 1 end\n"
        "local parts = { '\\27LJ', '\\2\\0' }\n"
        "f, e = load(function() return table.remove(parts, 1) end)\n"
        "if not f and e == 'binary chunks cannot be loaded' then refused = refused + 1 end\n"
        "local text = loadstring('return 1 + 1')\n"
        "SetXVelocity(refused * 10 + text())\n",
        1);
    EXPECT_FLOAT_EQ(bad.body->velocity.x, 32) << err;

    // A script file that is a dumped chunk is refused when it loads.
    ::testing::internal::CaptureStderr();
    // The length 9 is given because the data contains a zero byte, at which a plain C string would
    // end.
    LuaScript* binary = Script("LuaScripts/Binary.lua", std::string("\x1bLJ\x02\x00junk", 9));
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(binary->loadError, ScriptSandbox::binaryRefused);
    EXPECT_NE(err.find("LuaScripts/Binary.lua: binary chunks cannot be loaded"), std::string::npos)
        << err;
}

TEST_F(ScriptSandboxTest, PatternsThatWouldBacktrackForLongAreRefused)
{
    // Each slow pattern that runs adds 1. The plain find looks for the literal text, finds none
    // and adds 10, and the cheap match captures 12, so two refusals give 0 + 0 + 10 + 12 = 22.
    // This also shows that harmless patterns still work.
    std::string err = RunBeside("local s = string.rep('a', 50000)\n"
                                "local ok = pcall(string.find, s, '.-.-.-.-b')\n"
                                "local ok2 = pcall(function() return s:match('a*a*a*b') end)\n"
                                "local plain = s:find('.-.-', 1, true)\n"
                                "local cheap = ('x=12'):match('%a=(%d+)')\n"
                                "SetXVelocity((ok and 1 or 0) + (ok2 and 1 or 0) + (plain and 0 or "
                                "10) + tonumber(cheap))\n",
                                1);
    EXPECT_FLOAT_EQ(bad.body->velocity.x, 22) << err;
}

TEST_F(ScriptSandboxTest, PrintGoesToTheFaultLogOnce)
{
    std::string err = RunBeside("print('pass', counter)\n", 3);
    // The printed counter differs from pass to pass, so the message is held back even though its
    // text changes.
    EXPECT_EQ(Count(err, "print: pass"), 1) << err;
    EXPECT_EQ(Count(err, "LuaScripts/Hostile.lua"), 1) << err;
}

TEST_F(ScriptSandboxTest, WellBehavedScriptsStayWithinTheirBudget)
{
    Script("LuaScripts/Busy.lua", "local t = {}\nfor i = 1, 20000 do t[i] = i * 2 end\n"
                                  "SetXVelocity(#t)\n");
    Scripted s = Make("LuaScripts/Busy.lua");
    // The table is local, so each pass leaves 20000 entries behind as garbage; twenty passes check
    // that this does not add up to a stop.
    for (int i = 0; i < 20; ++i)
        gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 20000);
    LuaScript* script = gScripting->GetScript("LuaScripts/Busy.lua");
    // A stopped script loses its state, so a live one shows that no limit was hit.
    ASSERT_NE(script->state, nullptr);
    EXPECT_EQ(ContentFaults::ReportedCount(), 0);
}

TEST_F(ScriptSandboxTest, TheWatchdogJudgesOnlyTheCallInProgress)
{
    Script("LuaScripts/Busy.lua",
           "local n = 0\nfor i = 1, 200000 do n = n + i end\nSetXVelocity(n > 0 and 1 or 0)\n");
    Scripted s = Make("LuaScripts/Busy.lua");
    lua_State* state = gScripting->GetScript("LuaScripts/Busy.lua")->state;
    ASSERT_NE(state, nullptr);
    // A call that outlasts its budget outside Lua code: the watchdog marks it (and on LuaJIT
    // sets the hook), but it ends before running an instruction.
    lua_State* first = ScriptWatchdog::Begin(state);
    // Without this limit a watchdog that never fires would hang the test instead of failing the
    // check below.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ScriptWatchdog::Overran() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(ScriptWatchdog::Overran());
    // A call inside it starts a clock of its own, and so does the outer call after it.
    lua_State* second = ScriptWatchdog::Begin(state);
    EXPECT_FALSE(ScriptWatchdog::Overran());
    ScriptWatchdog::End(state, second);
    // The outer call had already overrun, but the end of the inner one gives it a fresh clock, so
    // the old mark must not come back.
    EXPECT_FALSE(ScriptWatchdog::Overran());
    ScriptWatchdog::End(state, first);
    EXPECT_FALSE(ScriptWatchdog::Overran());
    // The calls after it run whole.
    for (int i = 0; i < 5; ++i)
        gScripting->Update(0.016f);
    // The loop over 200000 numbers has to finish for this to be set, so a mark or hook left over
    // from the overrun would show up here.
    EXPECT_FLOAT_EQ(s.body->velocity.x, 1);
    EXPECT_NE(gScripting->GetScript("LuaScripts/Busy.lua")->state, nullptr);
    EXPECT_EQ(ContentFaults::ReportedCount(), 0);
}

} // namespace
} // namespace Frame
