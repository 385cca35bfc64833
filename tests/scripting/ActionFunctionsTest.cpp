/*
 * Runs short Lua chunks that call the engine's action functions and checks the objects, particles
 * and events they leave behind. Most tests place a fresh object, run a chunk on it once, and then
 * look up what was made by its file name. Spawned objects stay in the world during a test, so
 * counts are compared with a value taken before the call. Where a function draws random numbers,
 * the test seeds gPlayRandom, takes the same draws itself, and seeds again before the call, so it
 * can work out the expected result.
 */
#include "scripting/ScriptFixture.h"

#include "engine/EventMessage.h"
#include "engine/PlayRandom.h"
#include "gameplay/GameLogic.h"
#include "physics/PowerUp.h"
#include "levels/GameStateManager.h"
#include "particles/ParticleEmitter.h"
#include "particles/ParticleSystem.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace Frame
{
namespace
{

using namespace Testing;

const float deg = 0.017453292f;

class ActionFunctionsTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below use the engine and the content
        // folder. The observer keeps only the codes of Event messages.
        ScriptTest::SetUp();
        gEngine->broadcastObserver = [](const Message* message, void* self)
        {
            if (message->id == MessageId::Event)
                static_cast<ActionFunctionsTest*>(self)->events.push_back(
                    static_cast<const EventMessage*>(message)->code);
        };
        gEngine->broadcastObserverContext = this;
        // Dropped pick-ups are loaded from these files, so each kind gets a minimal one with a
        // transform and a small circle body.
        for (const char* file : PowerUp::kindFiles)
            content.Write(file, TransformLine(0, 0, 0, 0) + BodyLine("Circle", 8, 8, 1));
    }

    // Runs `code` once on a fresh object at (x, y) on `side`, ready to fire.
    Scripted RunAt(const std::string& code, float x, float y, int side,
                   const std::string& name = "Thing.txt")
    {
        // The script is registered before Make builds an object that refers to it. A shotTimer of
        // 0.2 lies past the 0.1 s pacing, so the first Shoot is not held back. Calling Run
        // directly leaves out the scripting and physics updates, so the object stays where it was
        // put.
        LuaScript* script = Script("LuaScripts/Case.lua", code);
        Scripted s = Make("LuaScripts/Case.lua", true, true, name);
        s.transform->position = Vector2(x, y);
        s.transform->side = side;
        s.script->shotTimer = 0.2f;
        script->Run(0.016f, s.object);
        return s;
    }

    // Relies on new emitters being appended, so those from index `before` on are new. gParticles
    // keeps ownership of the returned pointers.
    std::vector<ParticleEmitter*> NewEmitters(size_t before) const
    {
        std::vector<ParticleEmitter*> found;
        for (size_t i = before; i < gParticles->emitters.size(); ++i)
            found.push_back(gParticles->emitters[i].get());
        return found;
    }

    // Removes every pick-up, which also clears their flags.
    void ClearDrops()
    {
        for (const char* file : PowerUp::kindFiles)
            while (GameObject* made = Newest(file))
            {
                // Flush completes the removal before Newest looks again; without it the loop could
                // find the same object over and over.
                DestroyObject(made);
                game.Flush();
            }
    }

    std::vector<int> events;
};

// The arguments are the muzzle offset x and y, the angle, the speed, the shot's script, its file
// name, its health and its timer.
const std::string shoot = "Shoot(0, 0, 0, 100, 'LuaScripts/Drift.lua', 'Shot.txt', 3, 4)\n";

TEST_F(ActionFunctionsTest, ShootFiresOnlyWhenPacedAndInsideTheZone)
{
    struct ZoneCase
    {
        float x, y;
        const char* name;
        int state;
        int shots;
    };
    // Side 1 in state 1 fires at the centre but not at x 190, x -180 or y 350. The three boss
    // names may fire from y 350, above the field.
    const ZoneCase cases[] = {
        {0, 0, "Thing.txt", 1, 1},
        {190, 0, "Thing.txt", 1, 0},
        {-180, 0, "Thing.txt", 1, 0},
        {190, 0, "Thing.txt", 0, 1}, // the menu's zone is the whole width
        {0, 350, "Thing.txt", 1, 0},
        {0, 350, "Dreadnought.txt", 1, 1},
        {0, 350, "DreadnoughtBoss.txt", 1, 1},
        {0, 350, "AlienBossOne.txt", 1, 1},
    };
    for (const ZoneCase& c : cases)
    {
        gStates->currentState = c.state;
        int before = Count("Shot.txt");
        RunAt(shoot, c.x, c.y, 1, c.name);
        EXPECT_EQ(Count("Shot.txt") - before, c.shots) << c.x << "," << c.y << " " << c.name;
    }
    gStates->currentState = 1;

    // Two shots in one call of the chunk both fire; after ResetShot none until 0.1 s passed.
    int before = Count("Shot.txt");
    Scripted s = RunAt(shoot + shoot + "ResetShot()\n", 0, 0, 1);
    EXPECT_EQ(Count("Shot.txt"), before + 2);
    before += 2;
    LuaScript* script = Script("LuaScripts/Fire.lua", shoot + shoot);
    // Run does not advance shotTimer, so the test does. Six passes give 0.096 s, just short of the
    // limit, and the seventh gives 0.112. Both calls then fire, so a shot by itself does not
    // restart the timer.
    for (int pass = 0; pass < 6; ++pass)
    {
        s.script->shotTimer += 0.016f;
        script->Run(0.016f, s.object);
    }
    EXPECT_EQ(Count("Shot.txt"), before);
    s.script->shotTimer += 0.016f; // 0.112
    script->Run(0.016f, s.object);
    EXPECT_EQ(Count("Shot.txt"), before + 2);
}

TEST_F(ActionFunctionsTest, ShootTurnsTheShotWithTheShooter)
{
    events.clear();
    LuaScript* script = Script("LuaScripts/Case.lua",
                               "Shoot(10, 0, 0, 300, 'LuaScripts/Drift.lua', 'Shot.txt', 3, 4)\n");
    Scripted s = Make("LuaScripts/Case.lua");
    s.transform->position = Vector2(5, 5);
    // A quarter turn carries the muzzle offset (10, 0) to (0, 10), so the shot starts at (5, 15)
    // and its speed of 300 points along y.
    s.transform->rotation = 90 * deg;
    s.transform->side = 0;
    s.script->shotTimer = 0.2f;
    script->Run(0.016f, s.object);
    GameObject* shot = Newest("Shot.txt");
    ASSERT_NE(shot, nullptr);
    Body* b = shot->Get<Body>(ComponentTypeId::Body);
    EXPECT_NEAR(b->velocity.x, 0, 1e-3);
    EXPECT_NEAR(b->velocity.y, 300, 1e-3);
    EXPECT_NEAR(b->transform->position.x, 5, 1e-4);
    EXPECT_NEAR(b->transform->position.y, 15, 1e-4);
    EXPECT_FLOAT_EQ(b->health, 3);
    EXPECT_FLOAT_EQ(b->timer, 4);
    auto* shotScript = shot->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
    EXPECT_FLOAT_EQ(shotScript->angle, 90 * deg);
    ASSERT_NE(shotScript->script, nullptr);
    EXPECT_EQ(shotScript->script->path, "LuaScripts/Drift.lua");
    EXPECT_EQ(events, std::vector<int>{EventCode::AlienSideShot});

    events.clear();
    RunAt(shoot, 0, 0, 1);
    EXPECT_EQ(events, std::vector<int>{EventCode::HumanSideShot});
    events.clear();
    // Without a script or an object name no shot event may be broadcast.
    RunAt("Shoot(0, 0, 0, 100)\nShoot(0, 0, 0, 100, 'LuaScripts/Drift.lua')\n", 0, 0, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ActionFunctionsTest, ShootAtShipAimsFromTheMuzzle)
{
    const std::string aim =
        "ShootAtShip(0, 10, 0, 100, 'LuaScripts/Drift.lua', 'Shot.txt', 1, 0)\n";
    RunAt(aim, 0, 0, 1);
    EXPECT_EQ(Count("Shot.txt"), 0); // no ship, nothing to aim at

    // The ship is level with the muzzle at (0, 10), so the shot flies straight along x. Aimed from
    // the shooter's centre it would have gained some y velocity.
    Ship(100, 10, 0); // on the other side: aimed at all the same
    RunAt(aim, 0, 0, 1);
    Body* b = Newest("Shot.txt")->Get<Body>(ComponentTypeId::Body);
    EXPECT_NEAR(b->velocity.x, 100, 1e-3);
    EXPECT_NEAR(b->velocity.y, 0, 1e-3);

    // The angle offset is in radians; AlienBossOne may not fire from above the field.
    RunAt("ShootAtShip(0, 10, 1.5707963, 100, 'LuaScripts/Drift.lua', 'Shot.txt', 1, 0)\n", 0, 0,
          1);
    b = Newest("Shot.txt")->Get<Body>(ComponentTypeId::Body);
    EXPECT_NEAR(b->velocity.y, 100, 1e-3);
    int before = Count("Shot.txt");
    // Unlike with Shoot, the name AlienBossOne brings no exception here, while DreadnoughtBoss
    // still has one.
    RunAt(aim, 0, 350, 1, "AlienBossOne.txt");
    EXPECT_EQ(Count("Shot.txt"), before);
    RunAt(aim, 0, 350, 1, "DreadnoughtBoss.txt");
    EXPECT_EQ(Count("Shot.txt"), before + 1);
}

TEST_F(ActionFunctionsTest, ParticlesAreEmittedInScreenSpace)
{
    const std::string emit = "EmitParticles(5, 2, 10, 0, 1, 0.5, 1, 0.5, 0.25, 1)\n";
    struct EmitCase
    {
        float x, y;
        int side, state;
        bool emits;
        float screenX;
    };
    // In state 1 side 0 adds 210 to x, so 100 becomes 310, and side 1 takes away 190, so 160
    // becomes -30. In state 0 the shift is 10. Side 0 also drops emitters at x 160 or y 250, where
    // side 1 still emits, and side 2 emits nothing.
    const EmitCase cases[] = {
        {160, 0, 0, 1, false, 0},  {100, 0, 0, 1, true, 310},   {100, 250, 0, 1, false, 0},
        {160, 0, 1, 1, true, -30}, {160, 500, 1, 1, true, -30}, {0, 0, 2, 1, false, 0},
        {160, 0, 0, 0, true, 170},
    };
    for (const EmitCase& c : cases)
    {
        gStates->currentState = c.state;
        size_t before = gParticles->emitters.size();
        RunAt(emit, c.x, c.y, c.side);
        std::vector<ParticleEmitter*> made = NewEmitters(before);
        // The assert ends the test on a wrong count, so made[0] below is not read from an empty
        // list.
        ASSERT_EQ(made.size(), c.emits ? 1u : 0u) << c.x << " side " << c.side;
        if (c.emits)
        {
            EXPECT_FLOAT_EQ(made[0]->x, c.screenX);
            EXPECT_FLOAT_EQ(made[0]->y, c.y);
            EXPECT_EQ(made[0]->count, 5);
            EXPECT_EQ(made[0]->kind, int(ParticleEmitter::Burst));
        }
    }
    gStates->currentState = 1;

    size_t before = gParticles->emitters.size();
    RunAt("WormHoleParticles(3.9, 4, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0)\n", 30, 40, 2);
    std::vector<ParticleEmitter*> made = NewEmitters(before);
    // On side 2 one call makes two emitters, 200 to the right and 200 to the left of x 30. The
    // count 3.9 is cut down to 3.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FLOAT_EQ(made[0]->x, 230);
    EXPECT_FLOAT_EQ(made[1]->x, -170);
    EXPECT_FLOAT_EQ(made[1]->y, 40);
    EXPECT_EQ(made[0]->count, 3);
    EXPECT_EQ(made[0]->kind, int(ParticleEmitter::Wormhole));
}

TEST_F(ActionFunctionsTest, WormholesAndMeteorsArePlacedByRandomDraws)
{
    gPlayRandom.Seed(21);
    int r = gPlayRandom.Next();
    gPlayRandom.Seed(21);
    RunAt("SpawnHole()\n", 0, 0, 1);
    GameObject* hole = Newest("Wormhole.txt");
    ASSERT_NE(hole, nullptr);
    Transform* t = hole->Get<Transform>(ComponentTypeId::Transform);
    // For a draw of zero or more this gives a whole number from -130 to 129.
    EXPECT_FLOAT_EQ(t->position.x, float(r % 260 - 130));
    EXPECT_FLOAT_EQ(t->position.y, 300);
    EXPECT_EQ(hole->Get<ScriptComponent>(ComponentTypeId::ScriptComponent)->script->path,
              "LuaScripts/Drift.lua");

    gPlayRandom.Seed(33);
    int r1 = gPlayRandom.Next(), r2 = gPlayRandom.Next();
    gPlayRandom.Seed(33);
    RunAt("LaunchMeteor()\n", 0, 0, 1);
    GameObject* meteor = Newest("Meteor.txt");
    ASSERT_NE(meteor, nullptr);
    Body* b = meteor->Get<Body>(ComponentTypeId::Body);
    // The heading lies between 240 and 299 degrees, so the meteor moves towards lower y from its
    // start at 320. The constant must stay 3.1416f: a more exact pi differs by more than
    // EXPECT_FLOAT_EQ allows.
    float heading = float(r2 % 60 + 240) * 3.1416f / 180.0f;
    EXPECT_EQ(b->faction, 4);
    EXPECT_FLOAT_EQ(b->transform->position.x, float(r1 % 300 - 150));
    EXPECT_FLOAT_EQ(b->transform->position.y, 320);
    EXPECT_FLOAT_EQ(b->transform->rotation, heading);
    EXPECT_FLOAT_EQ(meteor->Get<ScriptComponent>(ComponentTypeId::ScriptComponent)->angle, heading);
}

TEST_F(ActionFunctionsTest, BossPhasesAdvanceOneRowPerCall)
{
    LuaScript* script = Script("LuaScripts/Case.lua", "ChangeState()\n");
    Scripted boss = Make("LuaScripts/Case.lua");
    struct PhaseCase
    {
        float health, timer, newTimer;
        bool applies;
    };
    // Each row sets health and timer anew. Health 1500 moves the timer from 1 to 2 and from 2 to 3
    // but not beyond, and 1900 is too high to leave 1. The step from 10 to 1000 needs health below
    // zero, so exactly 0 does not take it.
    const PhaseCase cases[] = {
        {1500, 1, 2, true}, {1500, 2, 3, true},   {1500, 3, 3, false},      {1900, 1, 1, false},
        {100, 9, 10, true}, {-1, 10, 1000, true}, {-50, 1000, 1000, false}, {0, 10, 10, false},
    };
    for (const PhaseCase& c : cases)
    {
        boss.body->health = c.health;
        boss.body->timer = c.timer;
        // Both counters start above zero so that their reset to 0 can be seen, and so that a call
        // that does not apply can be seen to leave them alone.
        boss.body->boss_counter = 3;
        boss.script->counter = 2;
        // The spelling matters: this function spawns "WormHole.txt", while SpawnHole makes
        // "Wormhole.txt".
        int holes = Count("WormHole.txt");
        gPlayRandom.Seed(5);
        int r1 = gPlayRandom.Next(), r2 = gPlayRandom.Next();
        gPlayRandom.Seed(5);
        script->Run(0.016f, boss.object);
        SCOPED_TRACE(std::to_string(c.health) + " " + std::to_string(c.timer));
        EXPECT_FLOAT_EQ(boss.body->timer, c.newTimer);
        EXPECT_EQ(Count("WormHole.txt") - holes, c.applies ? 1 : 0);
        EXPECT_FLOAT_EQ(boss.body->boss_counter, c.applies ? 0 : 3);
        EXPECT_FLOAT_EQ(boss.script->counter, c.applies ? 0 : 2);
        if (c.applies)
        {
            Transform* t = Newest("WormHole.txt")->Get<Transform>(ComponentTypeId::Transform);
            // The hole appears at x from -100 to 99 and y from -250 to -51, with x taken from the
            // first draw.
            EXPECT_FLOAT_EQ(t->position.x, float(r1 % 200 - 100));
            EXPECT_FLOAT_EQ(t->position.y, float(r2 % 200 - 250));
        }
    }
}

TEST_F(ActionFunctionsTest, LatchHoldsOntoTheShipOnTheAlienSide)
{
    // The chunk turns Latch's answer into a velocity the test can read, 1 for held and 2 for not
    // held.
    const std::string latch = "if Latch() then SetXVelocity(1) else SetXVelocity(2) end\n";
    Scripted s = RunAt(latch, 5, 5, 0);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 2); // no ship
    Body* ship = Ship(0, 0, 1);
    ship->powerUp->lifeRegen = 0.05f;
    s = RunAt(latch, 5, 5, 0);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 2); // ship on the human side
    ship->transform->side = 0;
    s = RunAt(latch, 100, 5, 0);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 2); // not touching
    s = RunAt(latch, 5, 5, 0);
    EXPECT_FLOAT_EQ(s.body->velocity.x, 1);
    // Latching moves the object from x 5 onto the ship's x, and this one call costs the ship 0.2
    // health with lifeRegen at 0.05.
    EXPECT_FLOAT_EQ(s.transform->position.x, 0);
    EXPECT_FLOAT_EQ(ship->health, 100 - 0.2f);
}

TEST_F(ActionFunctionsTest, DropsFollowTheShipsRecordAndTheFlags)
{
    const std::string drop = "DropPowerUp()\n";
    RunAt(drop, 0, 0, 0); // no ship: nothing, and nothing drawn from the generator either
    Body* ship = Ship(0, 0, 0);
    PowerUp& record = *ship->powerUp;

    // Level 1 wave gun, alien side: the first draw alone decides a wave gun drop (20 %).
    record.sineShotLevel = 1;
    int sine = 0, expectedSine = 0;
    for (unsigned seed = 1; seed <= 200; ++seed)
    {
        gPlayRandom.Seed(seed);
        // The comparison adds 1 or 0, which predicts the drop from the same first draw that the
        // script will get after the second Seed.
        expectedSine += gPlayRandom.Next() % 100 < 20;
        gPlayRandom.Seed(seed);
        RunAt(drop, 0, 0, 0);
        GameObject* made = Newest("SineShot.txt");
        if (made)
        {
            ++sine;
            // The pick-up has to go before the next seed, since a kind that is already present is
            // not dropped again.
            DestroyObject(made);
            game.Flush(); // its flag clears with it
        }
    }
    EXPECT_EQ(sine, expectedSine);
    // Guards against a run in which both totals are zero and the comparison proves nothing.
    EXPECT_GT(sine, 0);
    ClearDrops();

    // At level 5, with 5 lives, or with the kind already present: never.
    record.sineShotLevel = 5;
    record.lives = 5;
    gLogic->powerUpPresent[2] = true; // Rage
    for (unsigned seed = 1; seed <= 300; ++seed)
    {
        gPlayRandom.Seed(seed);
        RunAt(drop, 0, 0, 0);
    }
    EXPECT_EQ(Count("SineShot.txt"), 0);
    EXPECT_EQ(Count("OneUp.txt"), 0);
    EXPECT_EQ(Count("Rage.txt"), 0);
    // Other kinds must still have dropped, or the three zeros above would say nothing about the
    // limits.
    EXPECT_GT(Count("Shield.txt") + Count("RateOfFire.txt"), 0);
    ClearDrops();
    // This flag was set by hand with no Rage object behind it, so ClearDrops cannot clear it.
    gLogic->powerUpPresent[2] = false;

    // Drops land where the object is, clamped per side.
    struct ClampCase
    {
        float x;
        int side;
        float expected;
    };
    // Side 1 keeps drops between -120 and 160, and side 0 between -150 and 120. Side 2 is not
    // clamped, so 300 stays 300.
    const ClampCase clamps[] = {
        {180, 1, 160}, {-200, 1, -120}, {180, 0, 120}, {-200, 0, -150}, {300, 2, 300}};
    record.lives = 0; // r + 0 < 20: a one-up whenever the second draw is below 20
    for (const ClampCase& c : clamps)
    {
        GameObject* made = nullptr;
        // Tries seeds until one yields a one-up. The bound of 500 turns a drop that never comes
        // into a failure instead of an endless loop.
        for (unsigned seed = 1; seed <= 500 && !made; ++seed)
        {
            gPlayRandom.Seed(seed);
            RunAt(drop, c.x, 7, c.side);
            made = Newest("OneUp.txt");
        }
        ASSERT_NE(made, nullptr);
        Transform* t = made->Get<Transform>(ComponentTypeId::Transform);
        EXPECT_FLOAT_EQ(t->position.x, c.expected) << c.x << " side " << c.side;
        EXPECT_FLOAT_EQ(t->position.y, 7);
        EXPECT_EQ(t->side, c.side);
        ClearDrops();
    }
}

TEST_F(ActionFunctionsTest, LasersStartFollowAndStop)
{
    content.Write("Laser.txt", TransformLine(0, 0, 0, 0) + BodyLine("Laser", 4, 100, 1));
    LuaScript* script = Script("LuaScripts/Case.lua", "ShootLaser(50, 0, 1.5707963)\n");
    Scripted s = Make("LuaScripts/Case.lua");
    script->Run(0.016f, s.object);
    // The second run must keep using the laser from the first, so the count stays at one.
    script->Run(0.016f, s.object);
    EXPECT_EQ(Count("Laser.txt"), 1);
    ASSERT_NE(s.body->laser, nullptr);
    EXPECT_NEAR(s.body->laser->transform->position.y, 50, 1e-3);
    // A different script runs on the same object, since the laser is held by the body and not by
    // the script that started it.
    Script("LuaScripts/Stop.lua", "StopLaser()\n")->Run(0.016f, s.object);
    EXPECT_EQ(s.body->laser, nullptr);
}

} // namespace
} // namespace Frame
