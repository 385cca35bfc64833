/*
 * Calls the engine's script functions with numbers that break ordinary arithmetic and checks that
 * the world stays finite and the calls return in time. For each pair of function and value it
 * writes a Lua script, puts a ship and a scripted object in the world, and runs three passes of
 * scripting and physics. It then walks the live objects looking for NaN or infinity, and empties
 * the world so that the next pair starts clean.
 */
#include "scripting/ScriptFixture.h"

#include "gameplay/GameLogic.h"
#include "particles/ParticleSystem.h"
#include "physics/Physics.h"
#include "scripting/EngineFunctions.h"

#include <chrono>
#include <cmath>

namespace Frame
{
namespace
{

using namespace Testing;

class BadNumbersTest : public ScriptTest
{
protected:
    static bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    // Every number of every live object, finite.
    void ExpectAllFinite(const std::string& what)
    {
        // Follows the list from its first object through `newer`. An object may lack any of the
        // four components, so each is tested for null before its numbers are read.
        for (GameObject* o = gFactory->liveObjects.first; o; o = o->newer)
        {
            if (Transform* t = o->Get<Transform>(ComponentTypeId::Transform))
            {
                EXPECT_TRUE(Finite(t->position) && std::isfinite(t->rotation)) << what << o->name;
            }
            if (Body* b = o->Get<Body>(ComponentTypeId::Body))
            {
                EXPECT_TRUE(Finite(b->velocity) && Finite(b->acceleration) &&
                            std::isfinite(b->width) && std::isfinite(b->height) &&
                            std::isfinite(b->health) && std::isfinite(b->timer) &&
                            std::isfinite(b->boss_counter))
                    << what << o->name;
            }
            if (ScriptComponent* s = o->Get<ScriptComponent>(ComponentTypeId::ScriptComponent))
            {
                EXPECT_TRUE(std::isfinite(s->angle) && std::isfinite(s->counter) &&
                            Finite(s->target))
                    << what << o->name;
            }
            if (Sprite* s = o->Get<Sprite>(ComponentTypeId::Sprite))
            {
                EXPECT_TRUE(Finite(s->size) && std::isfinite(s->color[0]) &&
                            std::isfinite(s->color[3]))
                    << what << o->name;
            }
        }
    }
};

// Each engine function, fed NaN, infinities and huge values in every argument, many times in
// one call: nothing hangs, and every object keeps finite numbers.
TEST_F(BadNumbersTest, EveryEngineFunctionTakesAnyNumber)
{
    const char* const functions[] = {
        "SetYVelocity",
        "SetXVelocity",
        "SetVelocity",
        "SetXAcceleration",
        "SetYAcceleration",
        "SetAcceleration",
        "MoveDown",
        "SetAngle",
        "Accelerate",
        "ChangeVelocity",
        "SineWave",
        "Circle",
        "ChangeAngle",
        "Scale",
        "AccelerateToShip",
        "AccelerateToPoint",
        "Shoot",
        "ShootAtShip",
        "EmitParticles",
        "WormHoleParticles",
        "ShootLaser",
        "StopLaser",
        "ResetShot",
        "SpawnHole",
        "Destroy",
        "ChangeSprite",
        "DropPowerUp",
        "Latch",
        "ChangeColor",
        "SetColor",
        "Rotate",
        "RotateTurret",
        "ChangeState",
        "LaunchMeteor",
    };
    // Ties the list to the engine's own count, so a function added there fails this test until it
    // is listed here too.
    ASSERT_EQ(int(sizeof(functions) / sizeof(functions[0])), EngineFunctions::count);
    // Lua works these out itself: 0/0 is NaN and 1/0 is infinity. 1e308 is finite as a double but
    // too large for a float, 2^63 is one past the largest signed 64-bit integer, and -1e9 makes a
    // huge negative count.
    const char* const values[] = {"0/0", "1/0", "-1/0", "1e308", "-1e9", "2^63"};
    content.Write("Laser.txt", TransformLine(0, 0, 0, 1) + BodyLine("Box", 10, 10, 1));
    int serial = 0;
    for (const char* function : functions)
        for (const char* value : values)
        {
            std::string v = value;
            // ChangeSprite takes a string as its first argument.
            std::string name = std::string(function) == "ChangeSprite" ? "'x'" : v;
            std::string call;
            // Shoot and ShootAtShip need a script and a file name as their fifth and sixth
            // arguments. ShootLaser shares the prefix but takes numbers, so it goes to the other
            // branch.
            if (std::string(function).find("Shoot") == 0 && std::string(function) != "ShootLaser")
                call = std::string(function) + "(" + v + ", " + v + ", " + v + ", " + v +
                       ", 'LuaScripts/Drift.lua', 'Shot.txt', " + v + ", " + v + ")";
            else
            {
                call = std::string(function) + "(" + name;
                // Eleven more values make twelve arguments, as many as a full WormHoleParticles
                // call takes. Functions with fewer parameters leave the rest unread.
                for (int i = 0; i < 11; ++i)
                    call += ", " + v;
                call += ")";
            }
            // A new path for each case keeps a script from an earlier case from being used again.
            std::string path = "LuaScripts/Bad" + std::to_string(serial++) + ".lua";
            // Fifty calls in each run let values build on each other, so an overflow that needs
            // several steps also shows.
            Script(path, "for i = 1, 50 do " + call + " end\n");
            Body* ship = Ship(0, 0, 0);
            Scripted s = Make(path, true, true, "Thing" + std::to_string(serial) + ".txt");
            // Puts the object past the shot pacing and gives it a finite target, so that a bad
            // number found later came from the calls.
            s.script->shotTimer = 1.0f;
            s.script->target = Vector2(10, 10);
            auto start = std::chrono::steady_clock::now();
            for (int pass = 0; pass < 3; ++pass)
            {
                // Scripts run before physics, so a bad value they leave behind is used in movement
                // within the same pass.
                gScripting->Update(0.016f);
                gPhysics->Update(0.016f);
            }
            double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(seconds, 10.0) << call; // a hang, not a speed figure
            // Huge particle counts must be held to the limit, not carried out as asked.
            EXPECT_LE(gParticles->LiveParticles(), ParticleSystem::MaxHeldParticles) << call;
            ExpectAllFinite(call + ": ");
            EXPECT_TRUE(std::isfinite(ship->health)) << call;
            // This comes after the last use of `ship`, which dies here with the other objects. The
            // player pointer is then cleared so that it does not point at a destroyed object in
            // the next case.
            gFactory->DestroyAll();
            game.Flush();
            gLogic->player = nullptr;
        }
}

} // namespace
} // namespace Frame
