/*
 * Runs whole passes of gScripting->Update over small Lua scripts and checks what they did to
 * bodies, sprites, counters and the error stream. A typical test writes a script, makes objects
 * that name it, steps one or more passes, then reads the objects back. The scripts report through
 * engine functions such as SetXVelocity, so a velocity here is often just a channel for a number.
 * Objects that name the same script share its Lua globals, so the order in which they are made
 * decides several of the expected values. Error reports are read by capturing stderr around the
 * calls that should, or should not, write them.
 */
#include "scripting/ScriptFixture.h"

#include "engine/ContentFaults.h"
#include "engine/PlayRandom.h"
#include "gameplay/GameLogic.h"
#include "graphics/ScreenText.h"
#include "levels/LevelScript.h"
#include "physics/Physics.h"
#include "scripting/EngineFunctions.h"

#include <cstdlib>
#include <filesystem>

namespace Frame
{
namespace
{

using namespace Testing;

class LuaScriptTest : public ScriptTest
{
protected:
    // The search resumes one character after the last hit, so overlapping matches count too: "aa"
    // is found twice in "aaa". With "\n" as the needle the result is the number of finished lines.
    static int Lines(const std::string& text, const std::string& needle)
    {
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++n;
        return n;
    }
};

// Reports what the script sees through the sprite colour, which needs no body.
const char* const probe = "SetColor(counter, health or -1, timer or -1, boss_counter or -1)\n";

TEST_F(LuaScriptTest, ObjectsOfOneScriptShareItsGlobals)
{
    // n outlives each run and is common to both objects: a gets 1, b gets 2, and on the second
    // pass a gets 3. With separate globals b would get 1.
    Script("LuaScripts/Count.lua", "n = (n or 0) + 1\nSetXVelocity(n)\n");
    Scripted a = Make("LuaScripts/Count.lua");
    Scripted b = Make("LuaScripts/Count.lua", true, true, "Other.txt");
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(a.body->velocity.x, 1);
    EXPECT_FLOAT_EQ(b.body->velocity.x, 2);
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(a.body->velocity.x, 3);
}

TEST_F(LuaScriptTest, GlobalsAreWrittenBeforeEachCall)
{
    Script("LuaScripts/Probe.lua", probe);
    Scripted withBody = Make("LuaScripts/Probe.lua");
    // Set on the body directly, so the 4 read back below shows that the global is taken from the
    // body's current value.
    withBody.body->boss_counter = 4;
    // The counter has already grown by this step when the script reads it, hence 0.25 and not 0.
    gScripting->Update(0.25f);
    EXPECT_FLOAT_EQ(withBody.sprite->color[0], 0.25f);
    // The 100 is Make's default health and the 7 is the last value Make passes to BodyLine, which
    // scripts see as timer.
    EXPECT_FLOAT_EQ(withBody.sprite->color[1], 100);
    EXPECT_FLOAT_EQ(withBody.sprite->color[2], 7);
    EXPECT_FLOAT_EQ(withBody.sprite->color[3], 4);

    // Without a body only "counter" is written; the others keep the last object's values.
    DestroyObject(withBody.object);
    // With the first object gone nothing rewrites health or boss_counter in the next pass, so the
    // 100 and 4 seen there are left over in the Lua state.
    game.Flush();
    Scripted bodiless = Make("LuaScripts/Probe.lua", false, true, "Bodiless.txt");
    gScripting->Update(0.5f);
    EXPECT_FLOAT_EQ(bodiless.sprite->color[0], 0.5f);
    EXPECT_FLOAT_EQ(bodiless.sprite->color[1], 100);
    EXPECT_FLOAT_EQ(bodiless.sprite->color[3], 4);
}

TEST_F(LuaScriptTest, GlobalsReachedByAComputedNameAreWrittenToo)
{
    // The four values are written only for scripts that can see them; these name none
    // directly but reach them through the globals table or a compiled string.
    Script("LuaScripts/Indirect.lua", "local g = _G\nSetXVelocity(g['hea' .. 'lth'])\n");
    // Joining 'ti' and 'mer' at run time keeps the whole word out of the source, so a plain search
    // of the script text would not find it. The script above splits 'health' the same way.
    Script("LuaScripts/Compiled.lua", "SetXVelocity(loadstring('return ti' .. 'mer')())\n");
    Scripted indirect = Make("LuaScripts/Indirect.lua");
    Scripted compiled = Make("LuaScripts/Compiled.lua", true, true, "Other.txt");
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(indirect.body->velocity.x, 100);
    EXPECT_FLOAT_EQ(compiled.body->velocity.x, 7);
}

TEST_F(LuaScriptTest, DeadObjectsRunDeathInsteadOfTheChunk)
{
    Script("LuaScripts/Mortal.lua",
           "function Death() SetXVelocity(99) SetYVelocity(health) end\nSetXVelocity(1)\n");
    Scripted alive = Make("LuaScripts/Mortal.lua");
    // This pass must happen while the object is alive, because running the chunk is what defines
    // Death.
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(alive.body->velocity.x, 1);
    // Death copies health into the y velocity, so the -5 below also proves that the globals are
    // refreshed before Death is called, not just before the chunk.
    alive.body->health = -5;
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(alive.body->velocity.x, 99);
    EXPECT_FLOAT_EQ(alive.body->velocity.y, -5);
    gScripting->Update(0.016f); // and every pass until the object is gone
    EXPECT_FLOAT_EQ(alive.body->velocity.x, 99);

    // Bodiless objects never die.
    Scripted ghost = Make("LuaScripts/Mortal.lua", false, true, "Ghost.txt");
    gScripting->Update(0.016f);
    // There is no body to read a velocity from, so the counter is the sign that the pass handled
    // this object: one step of 0.016.
    EXPECT_FLOAT_EQ(ghost.script->counter, 0.016f);
}

TEST_F(LuaScriptTest, DeathBeforeTheChunkEverRanIsAReportedErrorAndTheGameGoesOn)
{
    Script("LuaScripts/Late.lua", "function Death() SetXVelocity(99) end\nSetXVelocity(1)\n");
    // Made first and therefore reached first, while Death is still nil. If the living object were
    // made first, its run would define Death in time and no error would arise. A health of exactly
    // 0 already counts as dead.
    Scripted dead = Make("LuaScripts/Late.lua", true, true, "Dead.txt", 0.0f);
    Scripted alive = Make("LuaScripts/Late.lua");
    ::testing::internal::CaptureStderr();
    gScripting->Update(0.016f);
    gScripting->Update(0.016f);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err, "LuaScripts/Late.lua"), 1) << err;
    EXPECT_FLOAT_EQ(alive.body->velocity.x, 1);
    // The alive object's first run defined Death, so from the second pass it works.
    EXPECT_FLOAT_EQ(dead.body->velocity.x, 99);
}

TEST_F(LuaScriptTest, ADyingBossLeavesOneWormholeAndLowersTheBossCountOnce)
{
    // The empty Death leaves the boss in place, so it is met dead in each of the four passes
    // below, yet may leave only one hole and lower the count only once.
    Script("LuaScripts/Boss.lua", "function Death() end\n");
    Scripted boss = Make("LuaScripts/Boss.lua", true, true, "DreadnoughtBoss.txt");
    gScripting->Update(0.016f); // defines Death
    gLogic->bossCount = 1;
    boss.body->health = 0;
    // Seeding, drawing twice and seeding again reveals in advance the two numbers the game will
    // draw for the hole's position. An extra draw before those two would shift the expected place.
    gPlayRandom.Seed(11);
    int r1 = gPlayRandom.Next(), r2 = gPlayRandom.Next();
    gPlayRandom.Seed(11);
    for (int i = 0; i < 4; ++i)
        gScripting->Update(0.016f);
    EXPECT_EQ(gLogic->bossCount, 0);
    ASSERT_EQ(Count("WormHole.txt"), 1);
    GameObject* hole = Newest("WormHole.txt");
    Transform* t = hole->Get<Transform>(ComponentTypeId::Transform);
    // For draws that are not negative, x lies in -100..99 and y in -250..-51. A first draw of 250
    // would give 250 % 200 - 100 = -50.
    EXPECT_FLOAT_EQ(t->position.x, float(r1 % 200 - 100));
    EXPECT_FLOAT_EQ(t->position.y, float(r2 % 200 - 250));
    // The fixture's WormHole.txt names its script "none", so the script found here was attached
    // when the hole was made.
    LuaScript* perma = hole->Get<ScriptComponent>(ComponentTypeId::ScriptComponent)->script;
    ASSERT_NE(perma, nullptr);
    EXPECT_EQ(perma->path, "LuaScripts/PermaWormHole.lua");
    // Five passes of 0.016 add up to only 0.08, so a value this high shows that the death itself
    // raised the counter.
    EXPECT_GE(boss.script->counter, 1000.0f);

    // Other objects that die leave nothing.
    Scripted grunt = Make("LuaScripts/Boss.lua", true, true, "Grunt.txt", 0.0f);
    gScripting->Update(0.016f);
    EXPECT_EQ(Count("WormHole.txt"), 1);
    (void)grunt;
}

TEST_F(LuaScriptTest, NothingRunsWhilePaused)
{
    // The file has to exist before state 1 is loaded; the level script set up there owns the clock
    // checked below.
    content.Write("Level1.txt", "Script none.xml\n");
    gScripting->LoadState(1);
    Script("LuaScripts/Move.lua", "MoveDown()\n");
    Scripted s = Make("LuaScripts/Move.lua");
    gPhysics->paused = true;
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(s.script->counter, 0);
    EXPECT_FLOAT_EQ(s.transform->position.y, 0);
    EXPECT_DOUBLE_EQ(gScripting->levelScript->clock, 0.0);
    gPhysics->paused = false;
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(s.script->counter, 0.016f);
    // The step is a float, and 0.016f widened to double is not exactly 0.016, so an exact
    // comparison would fail.
    EXPECT_NEAR(gScripting->levelScript->clock, 0.016, 1e-7);
}

TEST_F(LuaScriptTest, ShotsFiredDuringTheWalkRunLaterInTheSameWalk)
{
    Script("LuaScripts/Gun.lua", "Shoot(0, 0, 90, 100, 'LuaScripts/Bullet.lua', 'Shot.txt', 1, 0)\n"
                                 "ResetShot()\n");
    Script("LuaScripts/Bullet.lua", "SetXVelocity(42)\n");
    Scripted gun = Make("LuaScripts/Gun.lua");
    // Shoot holds its fire while the object's shot timer is too low, so the timer is wound forward
    // before the pass.
    gun.script->shotTimer = 1;
    gScripting->Update(0.016f);
    GameObject* shot = Newest("Shot.txt");
    ASSERT_NE(shot, nullptr);
    // The 42 comes from Bullet.lua, and a counter of one step shows that the new shot was handled
    // once in the pass that created it.
    EXPECT_FLOAT_EQ(shot->Get<Body>(ComponentTypeId::Body)->velocity.x, 42);
    EXPECT_FLOAT_EQ(shot->Get<ScriptComponent>(ComponentTypeId::ScriptComponent)->counter, 0.016f);
}

TEST_F(LuaScriptTest, ScriptErrorsAreReportedOnceWithFileAndLineAndTheGameGoesOn)
{
    // Indexing the nil t fails on the third line of the script, which is where the ":3:" in the
    // expected message comes from. The last call is never reached, so the x velocity stays at 1.
    Script("LuaScripts/Bad.lua", "SetXVelocity(1)\nlocal t = nil\nt.x = 1\nSetXVelocity(2)\n");
    Script("LuaScripts/Good.lua", "SetYAcceleration(1)\n");
    Scripted bad = Make("LuaScripts/Bad.lua");
    Scripted good = Make("LuaScripts/Good.lua", true, true, "Good.txt");
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        gScripting->Update(0.016f);
    std::string err = ::testing::internal::GetCapturedStderr();
    // Three failing passes give a single line of output, so a repeated error does not flood the
    // stream.
    EXPECT_EQ(Lines(err, "\n"), 1) << err;
    EXPECT_NE(err.find("LuaScripts/Bad.lua:3:"), std::string::npos) << err;
    EXPECT_FLOAT_EQ(bad.body->velocity.x, 1); // ran up to the error each pass
    // SetYAcceleration(1) adds 1 to the velocity on each pass without scaling by the time step, so
    // 3 means the good script ran in all three passes.
    EXPECT_FLOAT_EQ(good.body->velocity.y, 3);

    // The report stays on screen for a few seconds, then goes.
    ASSERT_NE(gScreenText, nullptr);
    // Cleared so that the next pass alone accounts for what is queued.
    gScreenText->pending.clear();
    gScripting->Update(0.016f);
    ASSERT_EQ(gScreenText->pending.size(), 1u);
    EXPECT_NE(gScreenText->pending[0].text.find("LuaScripts/Bad.lua:3:"), std::string::npos);
    gPhysics->paused = true; // shown while paused too
    // 400 passes of 0.016 make 6.4 seconds, which outlasts the report. Its time therefore runs on
    // even while the game is paused.
    for (int i = 0; i < 400; ++i)
        gScripting->Update(0.016f);
    gScreenText->pending.clear();
    gScripting->Update(0.016f);
    EXPECT_TRUE(gScreenText->pending.empty());
}

TEST_F(LuaScriptTest, LoadFailuresAreReported)
{
    ::testing::internal::CaptureStderr();
    // The unclosed call is a syntax error, so it shows up when the file is compiled, before an
    // object has run it.
    Script("LuaScripts/Broken.lua", "SetXVelocity(\n");
    std::string atLoad = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(atLoad.find("LuaScripts/Broken.lua:"), std::string::npos) << atLoad;

    ::testing::internal::CaptureStderr();
    LuaScript* missing = gScripting->AddScript("LuaScripts/Missing.lua");
    std::string atMissing = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(atMissing.find("LuaScripts/Missing.lua: cannot open the script file"),
              std::string::npos)
        << atMissing;
    Scripted a = Make("LuaScripts/Broken.lua");
    Scripted b = Make("LuaScripts/Missing.lua", true, true, "B.txt");
    ::testing::internal::CaptureStderr();
    gScripting->Update(0.016f);
    gScripting->Update(0.016f);
    std::string atRun = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(atRun, "\n"), 0) << atRun; // both were told as they loaded
    // AddScript returned a script even though there was no file to read, and the failure is kept
    // inside it.
    EXPECT_FALSE(missing->loadError.empty());
    // Two passes of 0.016: an object whose script failed to load still keeps time.
    EXPECT_FLOAT_EQ(a.script->counter, 0.032f);
    (void)b;
}

TEST_F(LuaScriptTest, UnknownScriptNamesGiveComponentsThatOnlyKeepTime)
{
    EXPECT_EQ(gScripting->GetScript("LuaScripts/NotThere.lua"), nullptr);
    Scripted s = Make("LuaScripts/NotThere.lua");
    EXPECT_TRUE(ContentFaults::WasReported(
        "LuaScripts/NotThere.lua", "is not one of the game's scripts; the object runs none"));
    // Naming it again and again leaves the table as it was.
    for (int i = 0; i < 3; ++i)
        Make("LuaScripts/NotThere.lua");
    // count only looks the name up; indexing a standard map with [] would itself add the entry
    // that must be absent.
    EXPECT_EQ(gScripting->scripts.count("LuaScripts/NotThere.lua"), 0u);
    EXPECT_EQ(s.script->script, nullptr);
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(s.script->counter, 0.016f);
    EXPECT_FLOAT_EQ(s.script->shotTimer, 0.016f);
}

TEST_F(LuaScriptTest, EveryStateHasTheEngineFunctionsAndTheStandardLibraries)
{
    // The script looks each name up in _G and reports how many are functions. The last line uses
    // math, string and table together: 2 + 3 + 2 = 7.
    Script("LuaScripts/Names.lua",
           "local names = { 'SetYVelocity', 'SetXVelocity', 'SetVelocity', 'SetXAcceleration',\n"
           "  'SetYAcceleration', 'SetAcceleration', 'MoveDown', 'SetAngle', 'Accelerate',\n"
           "  'ChangeVelocity', 'SineWave', 'Circle', 'ChangeAngle', 'Scale', 'AccelerateToShip',\n"
           "  'AccelerateToPoint', 'Shoot', 'ShootAtShip', 'EmitParticles', 'WormHoleParticles',\n"
           "  'ShootLaser', 'StopLaser', 'ResetShot', 'SpawnHole', 'Destroy', 'ChangeSprite',\n"
           "  'DropPowerUp', 'Latch', 'ChangeColor', 'SetColor', 'Rotate', 'RotateTurret',\n"
           "  'ChangeState', 'LaunchMeteor' }\n"
           "local found = 0\n"
           "for _, name in ipairs(names) do\n"
           "  if type(_G[name]) == 'function' then found = found + 1 end\n"
           "end\n"
           "SetXVelocity(found)\n"
           "SetYVelocity(math.floor(2.5) + string.len('abc') + #table.concat({'x', 'y'}))\n");
    Scripted s = Make("LuaScripts/Names.lua");
    // Ties the number of names listed above to the engine's own count. A function added to the
    // engine has to be added to the list and to both 34s.
    EXPECT_EQ(EngineFunctions::count, 34);
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 34);
    EXPECT_FLOAT_EQ(s.body->velocity.y, 7);
}

TEST_F(LuaScriptTest, ScriptsCannotReachFilesProcessesOrNativeCode)
{
    // Each name that is missing becomes 0 and is not counted, so the expected total is 0. The os
    // table itself still has to exist, since indexing a nil os would stop the script before its
    // reports.
    Script("LuaScripts/Reach.lua",
           "local reachable = 0\n"
           "for _, v in pairs({ io or 0, debug or 0, package or 0, require or 0, dofile or 0,\n"
           "                    loadfile or 0, os.execute or 0, os.remove or 0, os.rename or 0,\n"
           "                    os.getenv or 0, os.exit or 0, rawget(_G, 'ffi') or 0,\n"
           "                    rawget(_G, 'jit') or 0 }) do\n"
           "  if v ~= 0 then reachable = reachable + 1 end\n"
           "end\n"
           "SetXVelocity(reachable)\n"
           "SetYVelocity((os.time or os.clock or os.date or string.dump) and 1 or 0)\n");
    // With os.execute absent the call fails on the first line, so the velocity of 5 is never set
    // and the message carries ":1:".
    Script("LuaScripts/Escape.lua", "os.execute('touch escaped')\nSetXVelocity(5)\n");
    // Inside this test the name hides the script text called probe at the top.
    Scripted probe = Make("LuaScripts/Reach.lua");
    Scripted escape = Make("LuaScripts/Escape.lua", true, true, "Escape.txt");
    ::testing::internal::CaptureStderr();
    gScripting->Update(0.016f);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(probe.body->velocity.x, 0);
    EXPECT_FLOAT_EQ(probe.body->velocity.y, 0); // no clock: runs must not depend on it
    EXPECT_FLOAT_EQ(escape.body->velocity.x, 0);
    EXPECT_NE(err.find("LuaScripts/Escape.lua:1:"), std::string::npos) << err;
    // The path is relative, so it is looked for in the working directory, where the shell command
    // would have created it.
    EXPECT_FALSE(std::filesystem::exists("escaped"));
}

TEST_F(LuaScriptTest, StartUpLoadsTheFixedListOfScriptsInOrder)
{
    EXPECT_EQ(Scripting::scriptFileCount, 52);
    // The first and last entries pin both ends of the list; index 51 is the last of 52.
    EXPECT_STREQ(Scripting::scriptFiles[0], "LuaScripts/AlienBoss.lua");
    EXPECT_STREQ(Scripting::scriptFiles[51], "LuaScripts/Split.lua");
    // SetUp writes this file before the game starts, so it loads without an error. The check is an
    // ASSERT because the next line follows the pointer.
    ASSERT_NE(gScripting->GetScript("LuaScripts/Drift.lua"), nullptr);
    EXPECT_TRUE(gScripting->GetScript("LuaScripts/Drift.lua")->loadError.empty());
    // Listed but absent from this folder: loaded with its error kept for later.
    ASSERT_NE(gScripting->GetScript("LuaScripts/Fighter.lua"), nullptr);
    EXPECT_FALSE(gScripting->GetScript("LuaScripts/Fighter.lua")->loadError.empty());
    EXPECT_NE(std::string(Scripting::RuntimeName()), "");
}

} // namespace
} // namespace Frame
