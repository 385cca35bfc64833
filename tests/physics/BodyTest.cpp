/*
 * Takes bodies through their life in a small physics world: read from text, moved, paused, made to
 * shoot and destroyed. The world's factory makes the objects, and destruction is marked first and
 * carried out by the factory's update, so a marked body can still be inspected in between.
 * Deleting a body may leave a burst in the world's particle system, placed according to the game
 * state, while the game logic supplies the target for shots. Lasers and turrets are objects of
 * their own linked to a carrier, and the later fixtures check that either end can go first.
 */
#include "PhysicsWorld.h"

#include "particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Frame
{
namespace
{

class BodyTest : public ::testing::Test
{
protected:
    PhysicsWorld world;

    GameObject* Create(const std::string& file, const std::string& text)
    {
        PhysicsWorld::Write(file, text);
        return world.factory.Create(file);
    }
    static Body* BodyOf(GameObject* object) { return object->Get<Body>(ComponentTypeId::Body); }
    // Marks the owner and deletes it at once, so the body pointer must not be used after this
    // returns.
    void Delete(Body* body)
    {
        DestroyObject(body->owner);
        world.factory.Update(0);
    }
};

TEST_F(BodyTest, ReadsItsArchetypeFieldsInOrder)
{
    // After the shape come velocity 0 300, acceleration 0 -5, size 4 6, health 10, timer 3 and
    // four outline colour values. The explosion follows: count 6, size 4, speed 2, lifetime 0.3
    // and its colour.
    Body* b = BodyOf(Create("Shot.txt", "Transform 1 2 0 1\n"
                                        "Body Bullet 0 300 0 -5 4 6 10 3 1 0.5 0.25 1 "
                                        "6 4 2 0.3 1 0.5 0 0.75\n"));
    EXPECT_EQ(b->shape, ShapeKind::Bullet);
    EXPECT_FLOAT_EQ(b->velocity.y, 300);
    EXPECT_FLOAT_EQ(b->acceleration.y, -5);
    EXPECT_FLOAT_EQ(b->width, 4);
    EXPECT_FLOAT_EQ(b->height, 6);
    EXPECT_FLOAT_EQ(b->health, 10);
    EXPECT_FLOAT_EQ(b->timer, 3);
    EXPECT_FLOAT_EQ(b->outlineColor[2], 0.25f);
    EXPECT_EQ(b->explosion.count, 6);
    EXPECT_FLOAT_EQ(b->explosion.size, 4);
    EXPECT_FLOAT_EQ(b->explosion.speed, 2);
    EXPECT_FLOAT_EQ(b->explosion.lifetime, 0.3f);
    EXPECT_FLOAT_EQ(b->explosion.color[1], 0.5f);
    EXPECT_FLOAT_EQ(b->explosion.color[3], 0.75f);
    // Has no field in the text; -1 is its starting value.
    EXPECT_FLOAT_EQ(b->boss_counter, -1);
    EXPECT_EQ(b->transform, b->owner->Get<Transform>(ComponentTypeId::Transform));
    // Bullets are listed apart from the main list, with the newest at the end.
    EXPECT_EQ(world.physics.bulletList.last, b);

    // Unknown shape keeps the default kind; a truncated entry keeps constructor values and
    // is still listed.
    Body* odd = BodyOf(Create("Odd.txt", "Transform 0 0 0 0 Body Hexagon 1 2 0 0 5 5 1 0"));
    EXPECT_EQ(odd->shape, ShapeKind::Circle);
    EXPECT_FLOAT_EQ(odd->timer, 0);
    // The text breaks off after the timer, so the explosion keeps its defaults, here 10 particles
    // and a lifetime of 0.5.
    EXPECT_EQ(odd->explosion.count, 10);
    EXPECT_FLOAT_EQ(odd->explosion.lifetime, 0.5f);
    EXPECT_EQ(world.physics.mainList.last, odd);
}

TEST_F(BodyTest, SizesThatMakeNoSenseReadAsZero)
{
    // Each string supplies width and height together, covering negative, undefined, infinite and
    // zero sizes.
    const char* sizes[] = {"-5 10", "nan 3", "inf -inf", "0 0"};
    for (const char* size : sizes)
    {
        Body* b = BodyOf(Create("Bad.txt", std::string("Transform 0 0 0 0 Body Box 0 0 0 0 ") +
                                               size + " 1 0 1 1 1 1 1 1 1 1 1 1 1 1"));
        EXPECT_GE(b->width, 0.0f) << size;
        EXPECT_GE(b->height, 0.0f) << size;
        // Needed besides the comparisons above, which positive infinity would pass.
        EXPECT_TRUE(std::isfinite(b->width) && std::isfinite(b->height)) << size;
    }
}

TEST_F(BodyTest, MovementIsExplicitEulerPositionFirst)
{
    Body* ship = world.Spawn("Ship.txt", "Box", 10, 20, 0, 5, 5);
    ship->velocity = Vector2(100, -50);
    ship->acceleration = Vector2(10, 0);
    Body* hole = world.Spawn("WormHole.txt", "Wormhole", 0, 0, 0, 5);
    Body* laser = world.Spawn("Laser.txt", "Laser", 0, 0, 0, 5, 5);
    Body* rock = world.Spawn("Rock.txt", "Circle", 0, 0, 0, 5);
    world.physics.MoveBodies(0.5f);
    // 10 + 100 * 0.5 = 60 uses the old velocity. Changing the velocity first would give 10 + 105 *
    // 0.5 = 62.5.
    EXPECT_FLOAT_EQ(ship->transform->position.x, 60);
    EXPECT_FLOAT_EQ(ship->transform->position.y, -5);
    EXPECT_FLOAT_EQ(ship->velocity.x, 105);
    // A wormhole turns by -3.125 a second, so half a second gives -1.5625; the plain circle does
    // not turn.
    EXPECT_FLOAT_EQ(hole->transform->rotation, -1.5625f);
    EXPECT_FLOAT_EQ(rock->transform->rotation, 0);
    // The laser's counter runs down with time, from -1 to -1.5, while the circle's stays put.
    EXPECT_FLOAT_EQ(laser->boss_counter, -1.5f);
    EXPECT_FLOAT_EQ(rock->boss_counter, -1.0f);
}

TEST_F(BodyTest, PauseFreezesBodiesButNotTheCooldown)
{
    Body* mine = world.Spawn("Mine.txt", "Landmine", 0, 0, 0, 5);
    // Placed on the mine, so the two overlap as soon as collisions are looked for.
    world.Spawn("Enemy.txt", "Circle", 0, 0, 0, 50);
    mine->velocity = Vector2(10, 0);
    mine->boss_counter = 0.5f;
    world.physics.paused = true;
    world.physics.Update(0.25f);
    EXPECT_FLOAT_EQ(mine->transform->position.x, 0);
    EXPECT_FLOAT_EQ(mine->boss_counter, 0.5f);
    // The cooldown falls by the full step even while paused.
    EXPECT_FLOAT_EQ(world.physics.pauseCooldown, -0.25f);
    EXPECT_TRUE(world.recorder.collisions.empty());
    EXPECT_FALSE(PhysicsWorld::Pending(mine));

    world.physics.paused = false;
    world.physics.Update(0.25f);
    // 10 * 0.25 = 2.5 is the distance of one step, so the paused update left no movement to catch
    // up on.
    EXPECT_FLOAT_EQ(mine->transform->position.x, 2.5f);
    EXPECT_EQ(world.recorder.collisions.size(), 1u);
    EXPECT_TRUE(PhysicsWorld::Pending(mine)); // fuse at 0.25
}

TEST_F(BodyTest, BurstIsPlacedOnScreenBySide)
{
    // In a level, side 0 shifts the burst by +200 and side 1 by -200: -150 becomes 50 and 199
    // becomes -1, while side 2 gives none. The limits are exclusive: x = 199 bursts and 200 does
    // not, y = -299 bursts and 300 does not. In the menu x may go further out, up to but not
    // including 400; 150 stays where it is, whereas 300 on side 0 moves to 500 and on side 2 gives
    // nothing.
    struct
    {
        bool menu;
        float x, y;
        int side;
        bool bursts;
        float burstX;
    } const cases[] = {
        {false, 199, 0, 1, true, -1},
        {false, 200, 0, 1, false, 0},
        {false, -150, 50, 0, true, 50},
        {false, 0, 0, 2, false, 0},
        {false, 0, 300, 1, false, 0},
        {false, 0, -299, 1, true, -200},
        {true, 300, 0, 0, true, 500},
        {true, 150, 0, 0, true, 150},
        {true, 150, 0, 2, true, 150},
        {true, 300, 0, 2, false, 0},
        {true, -399, 0, 1, true, -599},
        {true, 400, 0, 0, false, 0},
        {false, std::numeric_limits<float>::quiet_NaN(), 0, 1, false, 0},
    };
    for (const auto& c : cases)
    {
        world.states.currentState = c.menu ? GameState::MainMenu : GameState::Level2;
        Body* b = world.Spawn("Enemy.txt", "Circle", c.x, c.y, c.side, 10);
        // Clears earlier bursts, so whatever is found after the deletion came from this body.
        world.particles.emitters.clear();
        Delete(b);
        // Stops at a mismatch, since the checks below read the first emitter.
        ASSERT_EQ(world.particles.emitters.size(), c.bursts ? 1u : 0u)
            << (c.menu ? "menu " : "level ") << c.x << "," << c.y << " side " << c.side;
        if (c.bursts)
        {
            const ParticleEmitter& e = *world.particles.emitters[0];
            EXPECT_FLOAT_EQ(e.x, c.burstX);
            EXPECT_FLOAT_EQ(e.y, c.y);
            // The fixture's explosion: 6 particles, size 4, speed 2, lifetime 0.3, orange.
            EXPECT_EQ(e.count, 6);
            EXPECT_FLOAT_EQ(e.size, 4);
            EXPECT_FLOAT_EQ(e.speed, 2);
            EXPECT_FLOAT_EQ(e.lifetime, 0.3f);
            EXPECT_FLOAT_EQ(e.startColor[1], 0.5f);
            EXPECT_FLOAT_EQ(e.endColor[3], 0.0f);
        }
    }
}

TEST_F(BodyTest, BurstStillSeesThePositionWhenTheTransformIsListedAfterTheBody)
{
    // The transform comes second in the text, so the body is built before the transform it needs
    // exists.
    GameObject* o =
        Create("Late.txt", PhysicsWorld::BodyLine("Circle", 5, 0) + "Transform 10 20 0 1\n");
    world.particles.emitters.clear();
    Delete(BodyOf(o));
    ASSERT_EQ(world.particles.emitters.size(), 1u);
    // 10 - 200 = -190: both the position and side 1 were still readable when the body went.
    EXPECT_FLOAT_EQ(world.particles.emitters[0]->x, -190);
}

TEST_F(BodyTest, EmptyExplosionLeavesAnEmptyBurst)
{
    Body* b = world.Spawn("Enemy.txt", "Circle", 0, 0, 1, 10);
    b->explosion.count = 0;
    world.particles.emitters.clear();
    Delete(b);
    // The burst is emitted even with no particles in it, and the next particle update clears it
    // away.
    ASSERT_EQ(world.particles.emitters.size(), 1u);
    EXPECT_EQ(world.particles.emitters[0]->count, 0);
    world.particles.Update(0.016f);
    EXPECT_TRUE(world.particles.emitters.empty());
}

TEST_F(BodyTest, ShootAimsByAngleAndCopiesTheShooter)
{
    struct Seen
    {
        GameObject* shot = nullptr;
        float angle = 0;
        bool hadTarget = false;
        Vector2 target;
        std::string script;
    };
    // The lambda below captures nothing, so it can only write to a variable with static storage.
    static Seen seen;
    // A static keeps its value between runs of the test, so it is reset by hand.
    seen = Seen();
    // The hook is shared by the whole class; it is saved here and put back at the end so that
    // other tests find it unchanged.
    Body::ShotScriptSetup previous = Body::shotScriptSetup;
    Body::shotScriptSetup = [](GameObject* shot, float angle, const Vector2* target,
                               const std::string& script) {
        // Copies the target's value, because the pointer need not outlast the call; null is
        // recorded as hadTarget = false.
        seen = Seen{shot, angle, target != nullptr, target ? *target : Vector2(), script};
    };

    Body* gun = world.Spawn("Gun.txt", "Box", 10, 20, 1, 10, 10, 0.7f);
    gun->faction = 6;
    gun->outlineColor[0] = 0.25f;
    Body* ship = world.Spawn("Ship.txt", "Box", -40, -50, 1, 10, 10);
    world.logic.parkedPlayer = ship;
    PhysicsWorld::Write("Pellet.txt",
                        "Transform 0 0 0 0\n" + PhysicsWorld::BodyLine("Bullet", 2, 0));
    // The offset 5, -5 is added to the gun's 10, 20 without being turned by its rotation, giving
    // 15, 15. The angle is a quarter turn, so speed 300 becomes a velocity of 0, 300.
    Body* shot = gun->Shoot(5, -5, 1.5707964f, 300, "LuaScripts/Pellet.lua", 7, "Pellet.txt", 3);
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->velocity.x, 0, 1e-4);
    EXPECT_FLOAT_EQ(shot->velocity.y, 300);
    EXPECT_FLOAT_EQ(shot->transform->position.x, 15);
    EXPECT_FLOAT_EQ(shot->transform->position.y, 15);
    // The rotation comes from the gun, not from the firing angle. Side, faction and outline colour
    // are copied from it too, whereas health 7 and timer 3 are arguments of the call.
    EXPECT_FLOAT_EQ(shot->transform->rotation, 0.7f);
    EXPECT_EQ(shot->transform->side, 1);
    EXPECT_EQ(shot->faction, 6);
    EXPECT_FLOAT_EQ(shot->health, 7);
    EXPECT_FLOAT_EQ(shot->timer, 3);
    EXPECT_FLOAT_EQ(shot->outlineColor[0], 0.25f);
    EXPECT_EQ(seen.shot, shot->owner);
    EXPECT_FLOAT_EQ(seen.angle, 1.5707964f);
    EXPECT_TRUE(seen.hadTarget);
    EXPECT_FLOAT_EQ(seen.target.x, -40);
    EXPECT_EQ(seen.script, "LuaScripts/Pellet.lua");

    // The controllable ship wins over the parked one; none leaves the target alone.
    Body* other = world.Spawn("Ship.txt", "Box", 99, 0, 1, 10, 10);
    world.logic.player = other;
    gun->Shoot(0, 0, 0, 1, "", 1, "Pellet.txt", 0);
    EXPECT_FLOAT_EQ(seen.target.x, 99);
    // With neither ship set, the hook receives a null target.
    world.logic.player = world.logic.parkedPlayer = nullptr;
    gun->Shoot(0, 0, 0, 1, "", 1, "Pellet.txt", 0);
    EXPECT_FALSE(seen.hadTarget);

    // No file, or a file without a body: nothing is left behind.
    const int live = world.factory.liveObjects.count;
    EXPECT_EQ(gun->Shoot(0, 0, 0, 1, "", 1, "Missing.txt", 0), nullptr);
    PhysicsWorld::Write("Hollow.txt", "Transform 0 0 0 0");
    EXPECT_EQ(gun->Shoot(0, 0, 0, 1, "", 1, "Hollow.txt", 0), nullptr);
    // Hollow.txt does build an object, so the unchanged count shows that it was taken off the live
    // list again.
    EXPECT_EQ(world.factory.liveObjects.count, live);
    Body::shotScriptSetup = previous;
}

class LaserTest : public BodyTest
{
protected:
    void SetUp() override
    {
        // ShootLaser takes no file name, so the beam's file must exist under this name before the
        // first shot.
        PhysicsWorld::Write("Laser.txt",
                            "Transform 0 0 0 0\n" + PhysicsWorld::BodyLine("Laser", 100, 6));
        gun = world.Spawn("Gun.txt", "Box", 10, 20, 0, 10, 10, 0.5f);
        gun->faction = 4;
    }
    int LaserEvents() const
    {
        int n = 0;
        for (int code : world.recorder.events)
            n += code == EventCode::LaserFired;
        // The comparison adds 1 for a match and 0 otherwise.
        return n;
    }
    Body* gun = nullptr;
};

TEST_F(LaserTest, StartsOnceAndFollowsItsOwner)
{
    // The beam's angle is the gun's 0.5 plus 0.25, and the first argument, 50, is measured from
    // the gun along that direction.
    gun->ShootLaser(50, 0, 0.25f);
    Body* beam = gun->laser;
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->faction, 4);
    EXPECT_EQ(beam->shape, ShapeKind::Laser);
    EXPECT_FLOAT_EQ(beam->transform->rotation, 0.75f);
    EXPECT_FLOAT_EQ(beam->transform->position.x, 10 + 50 * std::cos(0.75f));
    EXPECT_FLOAT_EQ(beam->transform->position.y, 20 + 50 * std::sin(0.75f));

    // b enters with the sine in x and the cosine in y.
    gun->ShootLaser(0, 10, 0);
    // A second call while a beam exists moves that beam and raises no further event.
    EXPECT_EQ(gun->laser, beam);
    EXPECT_FLOAT_EQ(beam->transform->position.x, 10 + 10 * std::sin(0.5f));
    EXPECT_FLOAT_EQ(beam->transform->position.y, 20 + 10 * std::cos(0.5f));
    EXPECT_EQ(LaserEvents(), 1);

    gun->StopLaser();
    EXPECT_EQ(gun->laser, nullptr);
    // The gun lets go at once, but the beam is only marked, so it can still be read here.
    EXPECT_TRUE(PhysicsWorld::Pending(beam));
    gun->ShootLaser(0, 0, 0);
    // The stopped beam is still waiting for deletion, yet a new one starts and raises a second
    // event.
    EXPECT_NE(gun->laser, nullptr);
    EXPECT_EQ(LaserEvents(), 2);
}

TEST_F(LaserTest, ABeamDestroyedOnItsOwnIsForgottenByItsCarrier)
{
    gun->ShootLaser(50, 0, 0);
    Body* beam = gun->laser;
    // The play-area clean-up takes the beam while its carrier lives on.
    beam->transform->position = Vector2(0, 5000);
    world.physics.CollisionPass();
    world.factory.Update(0);
    // The beam's end has to clear this pointer, or the next shot would steer a freed body instead
    // of starting a new beam.
    EXPECT_EQ(gun->laser, nullptr);
    gun->ShootLaser(50, 0, 0);
    ASSERT_NE(gun->laser, nullptr);
    EXPECT_EQ(LaserEvents(), 2);
    gun->StopLaser();
    world.factory.Update(0);
}

TEST_F(LaserTest, DestroyingTheCarrierLeavesTheBeamAlive)
{
    gun->ShootLaser(50, 0, 0);
    Body* beam = gun->laser;
    // Breaks the link from the gun's side, leaving the beam without a carrier.
    Delete(gun);
    EXPECT_EQ(beam->owner->list, GameObjectFactory::Live);
    // The beam's later deletion must not reach back into the deleted carrier.
    Delete(beam);
    EXPECT_EQ(world.physics.bulletList.count, 0);
}

class TurretTest : public BodyTest
{
protected:
    // Without a body the cannon is only a transform, and the tests then do not expect the
    // carrier's turret pointer to be cleared when the cannon goes.
    GameObject* MakeCarrier(bool turretHasBody)
    {
        // Written before the carrier is created, because the carrier's Turret entry names this
        // file.
        PhysicsWorld::Write("Cannon.txt", turretHasBody ? "Transform 5 0 0 0\n" +
                                                              PhysicsWorld::BodyLine("Box", 4, 4)
                                                        : std::string("Transform 5 0 0 0\n"));
        return Create("Carrier.txt", "Transform 0 0 0 0\n" + PhysicsWorld::BodyLine("Box", 30, 30) +
                                         "Turret Cannon.txt\n");
    }
    static GameObject* Newest(const ObjectList& list) { return list.last; }
};

TEST_F(TurretTest, RidesOnItsCarrierAndGoesWithIt)
{
    GameObject* carrier = MakeCarrier(true);
    Body* body = BodyOf(carrier);
    ASSERT_NE(body->turret, nullptr);
    EXPECT_EQ(body->turret->parent, body->transform);
    GameObject* cannon = body->turret->owner;
    EXPECT_EQ(cannon->name, "Cannon.txt");

    // Only the carrier is marked here; the cannon has to follow without a call of its own.
    DestroyObject(carrier);
    world.factory.Update(0);
    // Both went in the same factory pass.
    EXPECT_EQ(world.factory.liveObjects.count, 0);
    EXPECT_EQ(world.factory.pendingObjects.count, 0);
}

TEST_F(TurretTest, ATurretDestroyedOnItsOwnIsNeverTouchedAgain)
{
    for (bool turretHasBody : {true, false})
    {
        GameObject* carrier = MakeCarrier(turretHasBody);
        Body* body = BodyOf(carrier);
        DestroyObject(body->turret->owner);
        world.factory.Update(0);
        // Only a turret with a body is expected to clear the carrier's pointer; the other case
        // rests on the newcomer check below.
        if (turretHasBody)
        {
            EXPECT_EQ(body->turret, nullptr);
        }
        // A newcomer may reuse the freed memory; it must not be taken for the old turret.
        GameObject* newcomer = Create("Cannon.txt", "Transform 0 0 0 0");
        Delete(body);
        // Still being on the live list means that deleting the carrier did not mark the newcomer
        // in the old turret's place.
        EXPECT_EQ(newcomer->list, GameObjectFactory::Live) << "turret with body " << turretHasBody;
        DestroyObject(newcomer);
        world.factory.Update(0);
    }
}

TEST_F(TurretTest, CarrierAndTurretDoomedInTheSamePass)
{
    // Either order of marking: one delete each, no touch of freed memory.
    for (bool carrierFirst : {true, false})
    {
        GameObject* carrier = MakeCarrier(true);
        // Fetched before anything is marked, while the carrier's link is sure to be intact.
        GameObject* cannon = BodyOf(carrier)->turret->owner;
        DestroyObject(carrierFirst ? carrier : cannon);
        DestroyObject(carrierFirst ? cannon : carrier);
        // One update must finish both, whichever comes first in the pending list.
        world.factory.Update(0);
        EXPECT_EQ(world.factory.liveObjects.count, 0);
    }
}

} // namespace
} // namespace Frame
