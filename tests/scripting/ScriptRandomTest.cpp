/*
 * Runs short Lua chunks through gScripting and checks that math.random and math.randomseed work on
 * gPlayRandom. Each test seeds a local PlayRandom with the same number, repeats the draws on it,
 * and compares the results with the velocity the script set.
 */
#include "scripting/ScriptFixture.h"

#include "engine/PlayRandom.h"
#include "physics/Physics.h"
#include "scripting/Scripting.h"

#include <cmath>

namespace Frame
{
namespace
{

using namespace Testing;

using ScriptRandomTest = ScriptTest;

TEST_F(ScriptRandomTest, MathRandomDrawsFromPlaysGenerator)
{
    Script("LuaScripts/Dice.lua", "SetXVelocity(math.random(1, 6))\n"
                                  "SetYVelocity(math.random(10) + math.random())\n");
    Scripted s = Make("LuaScripts/Dice.lua");
    gPlayRandom.Seed(31);
    PlayRandom expected;
    expected.Seed(31);
    // The remainder is below Max, so unit() stays below 1 and floor(unit() * 6) + 1 cannot reach
    // 7; a unit of 0.5 gives 4.
    auto unit = [&expected]
    { return double(expected.Next() % PlayRandom::Max) / double(PlayRandom::Max); };
    // These draws must stay in the order the script makes them, since each one moves the generator
    // on.
    const double dice = std::floor(unit() * 6) + 1;
    const double tens = std::floor(unit() * 10) + 1;
    const double fraction = unit();
    gScripting->Update(0.016f);
    EXPECT_FLOAT_EQ(s.body->velocity.x, float(dice));
    EXPECT_FLOAT_EQ(s.body->velocity.y, float(tens + fraction));
    EXPECT_EQ(gPlayRandom.StateHash(), expected.StateHash()) << "three draws, no more";
}

TEST_F(ScriptRandomTest, RandomSeedReseedsPlayAndEmptyIntervalsAreScriptErrors)
{
    Script("LuaScripts/Seed.lua", "math.randomseed(5)\nSetXVelocity(math.random(100))\n");
    // The 7 shows the chunk ran up to the error; an 8 would show it went on past it.
    Script("LuaScripts/Empty.lua", "SetXVelocity(7)\nmath.random(3, 1)\nSetXVelocity(8)\n");
    Scripted seeded = Make("LuaScripts/Seed.lua");
    Scripted empty = Make("LuaScripts/Empty.lua", true, true, "Empty.txt");
    PlayRandom expected;
    expected.Seed(5);
    const float first =
        float(std::floor(double(expected.Next() % PlayRandom::Max) / PlayRandom::Max * 100) + 1);
    ::testing::internal::CaptureStderr();
    gScripting->Update(0.016f);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(seeded.body->velocity.x, first);
    EXPECT_FLOAT_EQ(empty.body->velocity.x, 7);
    EXPECT_NE(err.find("interval is empty"), std::string::npos) << err;
}

} // namespace
} // namespace Frame
