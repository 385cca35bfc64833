/*
 * Checks the engine functions that scripts call to move, turn, resize, recolour and remove their
 * object. Tables of cases pair a piece of Lua with an optional setup and a check, and RunCases
 * plays each one on a new object. It calls LuaScript::Run directly instead of stepping a scripting
 * pass, so the counter keeps the value that setup gave it unless the called function changes it.
 * The steering tests change the ship in gLogic between calls of RunCases, because the object
 * exists only inside each case.
 */
#include "scripting/ScriptFixture.h"

#include "gameplay/GameLogic.h"

#include <cmath>
#include <functional>

namespace Frame
{
namespace
{

using namespace Testing;

// One row of a table: the Lua to run, how to prepare the object, and what must hold afterwards.
struct Case
{
    const char* code;
    // Called after the object is made and before the script runs. It may be null, in which case
    // the object keeps the values Make gave it.
    std::function<void(Scripted&)> setup;
    // Must be set, since RunCases calls it without testing it and calling an empty std::function
    // throws.
    std::function<void(const Scripted&)> check;
};

class MovementFunctionsTest : public ScriptTest
{
protected:
    // Each case runs its code once, at dt 0.016, on a fresh object.
    void RunCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
        {
            // The script has to be added before the object is made, because a component that names
            // an unknown script gets none. Every case reuses the same path, so the new text
            // replaces the previous one.
            LuaScript* script = Script("LuaScripts/Case.lua", c.code);
            Scripted s = Make("LuaScripts/Case.lua");
            if (c.setup)
                c.setup(s);
            script->Run(0.016f, s.object);
            // Adds the Lua text to the message of a failing check; otherwise rows of the same
            // table would be hard to tell apart.
            SCOPED_TRACE(c.code);
            c.check(s);
            // Comes after the check, which still reads the object's parts. Cases that destroy
            // their object have already put it on the pending list, so asking again must do no
            // harm.
            DestroyObject(s.object);
            game.Flush();
        }
    }
};

// Radians in one degree, pi / 180. Angles are kept in radians while SetAngle and ChangeAngle take
// degrees.
const float deg = 0.017453292f;

TEST_F(MovementFunctionsTest, VelocityFunctions)
{
    RunCases({
        {"SetXVelocity(3)", nullptr,
         [](const Scripted& s) { EXPECT_FLOAT_EQ(s.body->velocity.x, 3); }},
        {"SetYVelocity(-2)", nullptr,
         [](const Scripted& s) { EXPECT_FLOAT_EQ(s.body->velocity.y, -2); }},
        {"SetVelocity(10)", [](Scripted& s) { s.script->angle = 90 * deg; },
         [](const Scripted& s)
         {
             // The speed is laid along the script's angle: 10 * cos(90 degrees) is only nearly 0
             // in floats, hence the tolerance, while 10 * sin(90 degrees) gives 10.
             EXPECT_NEAR(s.body->velocity.x, 0, 1e-5);
             EXPECT_FLOAT_EQ(s.body->velocity.y, 10);
         }},
        {"SetXAcceleration(5) SetXAcceleration(5)",
         [](Scripted& s) { s.body->acceleration = Vector2(1, 2); },
         [](const Scripted& s)
         {
             // Both calls add 5 straight to the velocity, unscaled by the time step. The body's
             // own acceleration is not touched.
             EXPECT_FLOAT_EQ(s.body->velocity.x, 10);
             EXPECT_FLOAT_EQ(s.body->acceleration.x, 1);
             EXPECT_FLOAT_EQ(s.body->acceleration.y, 2);
         }},
        {"SetYAcceleration(-4)", [](Scripted& s) { s.body->velocity.y = 1; },
         [](const Scripted& s) { EXPECT_FLOAT_EQ(s.body->velocity.y, -3); }},
        {"SetAcceleration(2)", [](Scripted& s) { s.body->velocity = Vector2(1, 1); },
         [](const Scripted& s)
         {
             // The 2 is added along the heading, which is 0 here, so only x grows: 1 + 2 = 3.
             EXPECT_FLOAT_EQ(s.body->velocity.x, 3);
             EXPECT_FLOAT_EQ(s.body->velocity.y, 1);
         }},
        {"Accelerate(0.1)", [](Scripted& s) { s.body->velocity = Vector2(10, -20); },
         [](const Scripted& s)
         {
             // The argument is a fraction of the current velocity: 10 + 0.1 * 10 = 11 and -20 -
             // 0.1 * 20 = -22. In the next case -1 takes all of it away.
             EXPECT_FLOAT_EQ(s.body->velocity.x, 11);
             EXPECT_FLOAT_EQ(s.body->velocity.y, -22);
         }},
        {"Accelerate(-1)", [](Scripted& s) { s.body->velocity = Vector2(10, -20); },
         [](const Scripted& s)
         {
             EXPECT_NEAR(s.body->velocity.x, 0, 1e-5);
             EXPECT_NEAR(s.body->velocity.y, 0, 1e-5);
         }},
        // (1, 2) in the frame of an object turned 90 degrees is (-2, 1) in the world.
        {"ChangeVelocity(1, 2)", [](Scripted& s) { s.transform->rotation = 90 * deg; },
         [](const Scripted& s)
         {
             // The frame is given by the transform's rotation; the script's angle, which steers
             // SetVelocity, is still 0 here.
             EXPECT_NEAR(s.body->velocity.x, -2, 1e-5);
             EXPECT_NEAR(s.body->velocity.y, 1, 1e-5);
         }},
    });
}

TEST_F(MovementFunctionsTest, PositionFunctions)
{
    RunCases({
        {"MoveDown()", [](Scripted& s) { s.body->velocity = Vector2(0, 50); },
         [](const Scripted& s)
         {
             // The drop does not come from the velocity, which points up and would move the object
             // by 50 * 0.016 = 0.8. It is left as it was.
             EXPECT_NEAR(s.transform->position.y, -1, 1e-5);
             EXPECT_FLOAT_EQ(s.body->velocity.y, 50);
         }},
        // With f = 0 the whole amplitude is added, across the heading.
        {"SineWave(3, 0)", nullptr,
         [](const Scripted& s)
         {
             // At heading 0, across means along y. The offset follows amplitude * cos(f *
             // counter): 3 * cos(0) = 3 here, and 2 * cos(3.14159265 * 1) = -2 in the next case.
             EXPECT_NEAR(s.transform->position.x, 0, 1e-5);
             EXPECT_NEAR(s.transform->position.y, 3, 1e-5);
         }},
        {"SineWave(2, 3.14159265)", [](Scripted& s) { s.script->counter = 1; },
         [](const Scripted& s) { EXPECT_NEAR(s.transform->position.y, -2, 1e-4); }},
        {"Circle(100, 2)", nullptr,
         [](const Scripted& s)
         {
             // A full turn in 2 seconds takes 2 / 0.016 = 125 steps, so each step turns about
             // 0.0503 radians. With a time of 0, as in the next case, this would divide by zero,
             // and the rotation must stay at 0 instead.
             float turn = 6.283f / (2.0f / 0.016f);
             float k = (100.0f / 3.1415f) / 2.0f;
             EXPECT_FLOAT_EQ(s.transform->rotation, turn);
             // The object moves about 15.9 * 0.016 = 0.25 along the rotation it has after turning,
             // not before. The short constants 6.283 and 3.1415 matter, as finer ones would miss
             // the exact comparison.
             EXPECT_FLOAT_EQ(s.transform->position.x, k * 0.016f * std::cos(turn));
             EXPECT_FLOAT_EQ(s.transform->position.y, k * 0.016f * std::sin(turn));
             EXPECT_NEAR(k, 15.9, 0.05);
         }},
        {"Circle(100, 0)", nullptr,
         [](const Scripted& s) { EXPECT_FLOAT_EQ(s.transform->rotation, 0); }},
        {"Rotate(2)", nullptr,
         [](const Scripted& s) { EXPECT_FLOAT_EQ(s.transform->rotation, 0.032f); }},
        {"RotateTurret()", nullptr,
         [](const Scripted& s) { EXPECT_FLOAT_EQ(s.transform->rotation, 0); }},
    });
}

TEST_F(MovementFunctionsTest, HeadingFunctions)
{
    const float twoPi = 360 * deg;
    RunCases({
        {"SetAngle(90)", nullptr,
         [](const Scripted& s)
         {
             // The script's angle and the transform's rotation are set together, so that the
             // heading and the drawn object agree.
             EXPECT_FLOAT_EQ(s.script->angle, 90 * deg);
             EXPECT_FLOAT_EQ(s.transform->rotation, 90 * deg);
         }},
        {"ChangeAngle(-90)", [](Scripted& s) { s.script->angle = 1; },
         [](const Scripted& s)
         {
             // The result, about -0.57, is negative: ChangeAngle does not wrap the angle as
             // AccelerateToPoint does below.
             EXPECT_FLOAT_EQ(s.script->angle, 1 - 90 * deg);
             EXPECT_FLOAT_EQ(s.transform->rotation, 1 - 90 * deg);
         }},
        // Target straight ahead: turn by +r.
        {"AccelerateToPoint(0.1)", [](Scripted& s) { s.script->target = Vector2(100, 0); },
         [](const Scripted& s)
         {
             EXPECT_FLOAT_EQ(s.script->angle, 0.1f);
             EXPECT_FLOAT_EQ(s.transform->rotation, 0.1f);
         }},
        // Straight behind: inside the dead zone of 2r; the heading stays and counter becomes 5.
        {"AccelerateToPoint(0.1)",
         [](Scripted& s)
         {
             // This target is atan(15 / 100) = 0.149 radians short of straight behind, within the
             // zone of 2 * 0.1 = 0.2.
             s.script->target = Vector2(-100, 15);
             s.script->counter = 1;
         },
         [](const Scripted& s)
         {
             EXPECT_FLOAT_EQ(s.script->angle, 0);
             EXPECT_FLOAT_EQ(s.script->counter, 5);
         }},
        // Behind and to the right (d just over pi + 2r): turn by -r, wrapped into [0, 2pi).
        {"AccelerateToPoint(0.1)", [](Scripted& s) { s.script->target = Vector2(-100, -30); },
         [twoPi](const Scripted& s)
         {
             // The target is atan(30 / 100) = 0.291 radians past straight behind, outside the 0.2
             // zone. The turn gives 0 - 0.1, which wraps to 2pi - 0.1, and the counter stays
             // untouched.
             EXPECT_NEAR(s.script->angle, twoPi - 0.1f, 1e-5);
             EXPECT_FLOAT_EQ(s.script->counter, 0);
         }},
    });
}

TEST_F(MovementFunctionsTest, SteeringTowardTheShip)
{
    const float twoPi = 360 * deg;
    // Above the object on the same side: turn toward it.
    Ship(0, 100, 1);
    RunCases({{"AccelerateToShip(0.1)", nullptr,
               [](const Scripted& s) { EXPECT_FLOAT_EQ(s.script->angle, 0.1f); }}});
    // On the other side: steer away.
    gLogic->player->transform->side = 0;
    RunCases({{"AccelerateToShip(0.1)", nullptr,
               [twoPi](const Scripted& s) { EXPECT_NEAR(s.script->angle, twoPi - 0.1f, 1e-5); }}});
    // Parked: steer away too, and the dead zone is only r wide.
    gLogic->parkedPlayer = gLogic->player;
    gLogic->player = nullptr;
    // Back on the object's own side, so that being parked is the one reason left for steering
    // away.
    gLogic->parkedPlayer->transform->side = 1;
    RunCases({{"AccelerateToShip(0.1)", nullptr,
               [twoPi](const Scripted& s) { EXPECT_NEAR(s.script->angle, twoPi - 0.1f, 1e-5); }}});
    // Away from here is (-100, -5), just atan(5 / 100) = 0.05 radians from straight behind and so
    // inside the zone of 0.1.
    gLogic->parkedPlayer->transform->position = Vector2(100, 5); // away from it lies behind
    RunCases({{"AccelerateToShip(0.1)", nullptr,
               [](const Scripted& s) { EXPECT_FLOAT_EQ(s.script->angle, 0); }}});
    // With neither ship set there is nothing to steer by, and the heading stays.
    gLogic->parkedPlayer = nullptr;
    RunCases({{"AccelerateToShip(0.1)", nullptr,
               [](const Scripted& s) { EXPECT_FLOAT_EQ(s.script->angle, 0); }}});
}

TEST_F(MovementFunctionsTest, SizeColourAndLifetimeFunctions)
{
    RunCases({
        {"Scale(0.5)", [](Scripted& s) { s.body->width = 1.5f; },
         [](const Scripted& s)
         {
             // Scale multiplies the body and the sprite alike: 1.5 becomes 0.75 and 16 becomes 8.
             // A width that small removes the object, and so does a height of 60 * 2 = 120 in the
             // next case, while 11 leaves it live.
             EXPECT_FLOAT_EQ(s.body->width, 0.75f);
             EXPECT_FLOAT_EQ(s.sprite->size.x, 8);
             EXPECT_FLOAT_EQ(s.sprite->size.y, 8);
             EXPECT_EQ(s.object->list, int(GameObjectFactory::Pending));
         }},
        {"Scale(2)", [](Scripted& s) { s.body->height = 60; },
         [](const Scripted& s) { EXPECT_EQ(s.object->list, int(GameObjectFactory::Pending)); }},
        {"Scale(1.1)", nullptr,
         [](const Scripted& s)
         {
             EXPECT_FLOAT_EQ(s.body->width, 11);
             EXPECT_FLOAT_EQ(s.body->height, 11);
             EXPECT_EQ(s.object->list, int(GameObjectFactory::Live));
         }},
        {"SetColor(0.1, 0.2, 0.3, 0.4)", nullptr,
         [](const Scripted& s)
         {
             EXPECT_FLOAT_EQ(s.sprite->color[0], 0.1f);
             EXPECT_FLOAT_EQ(s.sprite->color[3], 0.4f);
         }},
        {"ChangeColor(-2, 0, 0.5, 1)", nullptr,
         [](const Scripted& s)
         {
             // The amounts are added to a sprite that starts at 1 in every channel, with no
             // clamping: 1 - 2 = -1 and 1 + 1 = 2.
             EXPECT_FLOAT_EQ(s.sprite->color[0], -1);
             EXPECT_FLOAT_EQ(s.sprite->color[1], 1);
             EXPECT_FLOAT_EQ(s.sprite->color[2], 1.5f);
             EXPECT_FLOAT_EQ(s.sprite->color[3], 2);
         }},
        {"ChangeSprite('Assets/missing.png', 7, 9)", nullptr,
         [](const Scripted& s)
         {
             // An image that cannot be loaded leaves no texture, yet the body still takes the new
             // size. The sprite keeps its 16.
             EXPECT_EQ(s.sprite->texture, nullptr);
             EXPECT_FLOAT_EQ(s.body->width, 7);
             EXPECT_FLOAT_EQ(s.body->height, 9);
             EXPECT_FLOAT_EQ(s.sprite->size.x, 16);
         }},
        {"ChangeSprite()", nullptr, [](const Scripted& s) { EXPECT_FLOAT_EQ(s.body->width, 10); }},
        {"Destroy()", nullptr,
         [](const Scripted& s) { EXPECT_EQ(s.object->list, int(GameObjectFactory::Pending)); }},
    });
}

TEST_F(MovementFunctionsTest, ObjectsWithoutBodyOrSpriteAreLeftAlone)
{
    const char* everything =
        "SetYVelocity(1) SetXVelocity(1) SetVelocity(1) SetXAcceleration(1) SetYAcceleration(1)\n"
        "SetAcceleration(1) MoveDown() SetAngle(1) Accelerate(1) ChangeVelocity(1, 1)\n"
        "SineWave(1, 1) Circle(1, 1) ChangeAngle(1) Scale(0.1) AccelerateToShip(1)\n"
        "AccelerateToPoint(1) Shoot(0, 0, 0, 1, 'x', 'Shot.txt', 1, 1) ShootAtShip(0, 0, 0, 1, "
        "'x',\n"
        "'Shot.txt', 1, 1) EmitParticles(1, 1, 0, 0, 1, 1, 1, 1, 1, 1)\n"
        "WormHoleParticles(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1) ShootLaser(1, 1, 1) StopLaser()\n"
        "ResetShot() ChangeSprite('x', 1, 1) DropPowerUp() Latch() ChangeColor(1, 1, 1, 1)\n"
        "SetColor(1, 1, 1, 1) Rotate(1) RotateTurret() ChangeState()\n";
    // With a ship present the functions that seek it have a target, so they cannot pass merely
    // because there is none.
    Ship(0, 0, 1);
    LuaScript* script = Script("LuaScripts/All.lua", everything);
    Scripted bare = Make("LuaScripts/All.lua", false, false, "Bare.txt");
    Scripted noSprite = Make("LuaScripts/All.lua", true, false, "NoSprite.txt");
    ::testing::internal::CaptureStderr();
    // A Lua error would end the run at the failing call, so the absence of a report means the
    // calls after it were reached too.
    script->Run(0.016f, bare.object);
    script->Run(0.016f, noSprite.object);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("All.lua"), std::string::npos) << err; // missing archetypes aside
    EXPECT_EQ(Count("Shot.txt"), 0); // the shot timer had not run yet
    // MoveDown and SineWave change y on an object with a body; without one the position must not
    // move.
    EXPECT_FLOAT_EQ(bare.transform->position.y, 0);
}

} // namespace
} // namespace Frame
