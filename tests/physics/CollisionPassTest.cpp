/*
 * Checks Physics::CollisionPass against hand-placed bodies: which pairs it reports, in what order,
 * and which bodies it marks for deletion. A test spawns bodies through PhysicsWorld, runs a pass
 * and compares the pairs that the recorder collected. A pair holds the ship or the bullet-list
 * body first and the main-list body second. Pairs come out grouped by main-list body in spawn
 * order, with the ship ahead of the bullets, so reordering Spawn calls changes the expected lists.
 * The later tests hook the recorder to alter the world in the middle of a pass and check that the
 * rest of that pass sees the change.
 */
#include "PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Frame
{
namespace
{

using Pair = std::pair<Body*, Body*>;

// GoogleTest builds a new fixture for each TEST_F, so a world and its bodies are never shared
// between tests, only between the cases looped over inside one.
class CollisionPassTest : public ::testing::Test
{
protected:
    PhysicsWorld world;
    // Refers to the recorder's own vector, so clearing it in Pass also empties what the recorder
    // holds. It is declared after world because it binds to a member of it.
    std::vector<Pair>& reported = world.recorder.collisions;

    // Runs the pass alone, without the movement done by Physics::Update, so bodies are tested
    // exactly where Spawn put them. Marked bodies stay in the lists afterwards, since
    // factory.Update is not called here.
    void Pass()
    {
        reported.clear();
        world.recorder.events.clear();
        world.physics.CollisionPass();
    }
};

// The bullet is 5 away from a circle with reach 10 + 2 = 12, so distance always allows a hit and
// only the sides decide. They meet when the sides are equal or the main body is on side 2. A
// bullet on side 2 gets no such freedom: it meets side 2 only.
TEST_F(CollisionPassTest, SidesDecideWhichPairsMeet)
{
    struct
    {
        int mainSide, bulletSide;
        bool meets;
    } const cases[] = {
        {0, 0, true}, {1, 1, true}, {0, 1, false}, {1, 0, false}, {2, 0, true},
        {2, 1, true}, {2, 2, true}, {0, 2, false}, {1, 2, false},
    };
    for (const auto& c : cases)
    {
        Body* target = world.Spawn("Enemy.txt", "Circle", 0, 0, c.mainSide, 10);
        Body* bullet = world.Spawn("Bullet.txt", "Bullet", 5, 0, c.bulletSide, 2);
        Pass();
        EXPECT_EQ(reported.size(), c.meets ? 1u : 0u)
            << "main side " << c.mainSide << ", bullet side " << c.bulletSide;
        // EXPECT_EQ does not stop the test, so the list may still be empty here and must be
        // checked before indexing.
        if (c.meets && !reported.empty())
        {
            EXPECT_EQ(reported[0], Pair(bullet, target)) << "bullet first, body it touched second";
        }
        // Destroyed objects leave the physics lists only when the factory updates. Without both
        // calls the next case would also meet this case's bodies.
        world.factory.DestroyAll();
        world.factory.Update(0);
    }
}

TEST_F(CollisionPassTest, ShapesPairUpAsTheGameExpects)
{
    // A box 40 x 20 at the origin; bullets and a laser just inside its reach.
    Body* box = world.Spawn("Enemy.txt", "Box", 0, 0, 0, 40, 20);
    // The box ends at x = 20, so this bullet is 1 away with radius 2, while the next one is 3 away
    // and misses.
    Body* bulletIn = world.Spawn("Bullet.txt", "Bullet", 21, 0, 0, 2);
    world.Spawn("Bullet.txt", "Bullet", 23, 0, 0, 2); // just out of reach
    Body* mine = world.Spawn("Mine.txt", "Landmine", 0, 11, 0, 2);
    // Against a box the laser counts as a box itself: its left edge is at 25 - 12 / 2 = 19, inside
    // the box's edge at 20.
    Body* laser = world.Spawn("Laser.txt", "Laser", 25, 0, 0, 12, 4);
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{bulletIn, box}, {mine, box}, {laser, box}}));

    // Against a circle every bullet-list kind uses its width as a radius, lasers included.
    world.factory.DestroyAll();
    world.factory.Update(0);
    Body* rock = world.Spawn("Rock.txt", "Circle", 0, 0, 0, 10);
    // Radius 10 plus width 5 gives exactly the distance of 15. Taken as a box 5 wide, the beam
    // would start at 12.5 and miss, so this case tells the two readings apart.
    Body* beam = world.Spawn("Laser.txt", "Laser", 15, 0, 0, 5, 100);
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{beam, rock}}));
}

TEST_F(CollisionPassTest, WormholesSkipBulletsStillCoolingButNotTheShip)
{
    // A bullet with shiftCooldown above zero is passed over by wormholes, while the ship is
    // reported whatever its cooldown. The ship was spawned last and still comes first in the
    // expected list.
    Body* hole = world.Spawn("WormHole.txt", "Wormhole", 0, 0, 0, 10);
    Body* cooling = world.Spawn("Bullet.txt", "Bullet", 5, 0, 0, 2);
    Body* ready = world.Spawn("Bullet.txt", "Bullet", -5, 0, 0, 2);
    // Its box reaches down to y = 8, inside the hole, clear of both bullets.
    Body* ship = world.Spawn("Ship.txt", "Box", 0, 18, 0, 20, 10);
    cooling->shiftCooldown = 0.5f;
    ship->shiftCooldown = 3.0f;
    // The pass knows the ship by this pointer, not by its file name or shape.
    world.logic.player = ship;
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{ship, hole}, {ready, hole}}));

    // A cooling bullet still meets circles and boxes.
    Body* rock = world.Spawn("Rock.txt", "Circle", 5, 0, 0, 3);
    Pass();
    // The ship and the ready bullet still touch the hole in this pass, so the test searches for
    // the one new pair instead of comparing the whole list.
    EXPECT_NE(std::find(reported.begin(), reported.end(), Pair(cooling, rock)), reported.end());
}

TEST_F(CollisionPassTest, MeteorsIgnoreBulletsButNotTheShip)
{
    // The archetype name makes the difference here: the same shape spawned from Rock.txt or
    // Enemy.txt does get hit by bullets.
    Body* meteor = world.Spawn("Meteor.txt", "Circle", 0, 0, 0, 10);
    world.Spawn("Bullet.txt", "Bullet", 0, 0, 0, 2);
    Body* ship = world.Spawn("Ship.txt", "Box", 15, 0, 0, 20, 10);
    world.logic.player = ship;
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{ship, meteor}}));
}

// Against circles the ship's width and height act as half-extents. A 20 x 10 ship and an orb of
// radius 5 touch up to 20 + 5 = 25 along x and 10 + 5 = 15 along y, both limits included.
TEST_F(CollisionPassTest, ShipBoxReachesItsFullWidthAndHeightAgainstCircles)
{
    Body* ship = world.Spawn("Ship.txt", "Box", 0, 0, 1, 20, 10);
    world.logic.player = ship;
    struct
    {
        float x, y;
        bool touch;
    } const cases[] = {{25, 0, true}, {25.1f, 0, false}, {-25, 0, true},
                       {0, 15, true}, {0, 15.1f, false}, {0, -15, true}};
    for (const auto& c : cases)
    {
        Body* orb = world.Spawn("Orb.txt", "Circle", c.x, c.y, 1, 5);
        Pass();
        EXPECT_EQ(reported.size(), c.touch ? 1u : 0u) << c.x << "," << c.y;
        if (!reported.empty())
        {
            EXPECT_EQ(reported[0], Pair(ship, orb));
        }
        // The orb is moved out of reach instead of destroyed. Left in place, it would be reported
        // again in the next case and spoil the count.
        orb->transform->position = Vector2(500, 500);
    }
}

TEST_F(CollisionPassTest, DreadnoughtsAreTurnedAnEighthForShipAndBulletsButNotLasers)
{
    // A 40 x 40 box turned by 0.7854 is a diamond reaching 28.28 along x.
    for (const char* name : {"Dreadnought.txt", "DreadnoughtBoss.txt", "Frigate.txt"})
    {
        // The turn depends on the archetype's file name: the box is spawned with rotation 0 in all
        // three rounds, and the frigate is the upright control.
        const bool turned = std::string(name) != "Frigate.txt";
        Body* hull = world.Spawn(name, "Box", 0, 0, 0, 40, 40);
        // 26 above the centre: beyond the upright box (20 + radius 2), but only 18.4 along
        // each axis of the turned one.
        Body* bullet = world.Spawn("Bullet.txt", "Bullet", 0, 26, 0, 2);
        // Overlaps the upright box's corner, far from the diamond's edges.
        Body* laser = world.Spawn("Laser.txt", "Laser", 22, 22, 0, 6, 6);
        // Sits beyond the upright hull's edge at x = 20 but within the diamond's tip at 28.28, so
        // it touches only the turned hulls.
        Body* ship = world.Spawn("Ship.txt", "Box", 27, 0, 0, 6, 6);
        world.logic.player = ship;
        Pass();
        std::vector<Pair> expected;
        if (turned)
        {
            expected.push_back({ship, hull});
            expected.push_back({bullet, hull});
        }
        // Expected for all three names: a laser is tested against the upright box, where its left
        // edge at 22 - 3 = 19 lies inside the hull's 20.
        expected.push_back({laser, hull});
        EXPECT_EQ(reported, expected) << name;
        // The player pointer must be dropped before its body is destroyed, or the next round would
        // begin with a pointer to a deleted ship.
        world.logic.player = nullptr;
        world.factory.DestroyAll();
        world.factory.Update(0);
    }
}

// A body is marked only when it is strictly past a limit. Main-list bodies may reach 800 along x
// and 900 along y, bullets 800 along both, so at y = 850 the circle stays and the bullet goes.
TEST_F(CollisionPassTest, CleanUpLimitsAreStrictAndDeferred)
{
    struct
    {
        const char* shape;
        float x, y;
        bool destroyed;
    } const cases[] = {
        {"Circle", 800, 0, false},    {"Circle", 800.5f, 0, true}, {"Circle", -800.5f, 0, true},
        {"Circle", 0, 850, false},    {"Circle", 0, 900, false},   {"Circle", 0, -900.5f, true},
        {"Bullet", 0, 850, true},     {"Bullet", 0, 800, false},   {"Bullet", -800.5f, 0, true},
        {"Bullet", 800, -800, false},
    };
    // Bullets are cleaned only on walks for main-list bodies: keep one far away.
    world.Spawn("Anchor.txt", "Circle", 0, -700, 2, 1);
    // Keeps each body with its expected fate, in the order of cases, so that index i below refers
    // to the same row in both.
    std::vector<std::pair<Body*, bool>> bodies;
    for (const auto& c : cases)
        bodies.emplace_back(world.Spawn("Thing.txt", c.shape, c.x, c.y, 0, 1), c.destroyed);
    Pass();
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(PhysicsWorld::Pending(bodies[i].first), bodies[i].second)
            << cases[i].shape << " at " << cases[i].x << "," << cases[i].y;

    // Doomed but not yet deleted: still reported in the pass that doomed it.
    Body* far = world.Spawn("Enemy.txt", "Circle", 801, 0, 0, 10);
    Body* bullet = world.Spawn("Bullet.txt", "Bullet", 795, 0, 0, 2);
    Pass();
    EXPECT_TRUE(PhysicsWorld::Pending(far));
    // Bodies from the table are still present, and a circle and a bullet of it share the spot (0,
    // 850), so only the wanted pair is looked for.
    EXPECT_NE(std::find(reported.begin(), reported.end(), Pair(bullet, far)), reported.end());
}

// A comparison with NaN is false, so a check written as x > 800 would keep such a body for good.
// The limits must be applied so that a position that cannot be compared counts as outside.
TEST_F(CollisionPassTest, UndefinedPositionsCountAsOutsideThePlayArea)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Body* a = world.Spawn("Enemy.txt", "Circle", nan, 0, 0, 10);
    Body* b = world.Spawn("Enemy.txt", "Box", 0, -inf, 0, 10, 10);
    Body* c = world.Spawn("Bullet.txt", "Bullet", 0, nan, 0, 2);
    // Starts at a valid position and gets an undefined one from its velocity. That takes
    // Physics::Update, which moves bodies before the collision pass, so Pass() would not do here.
    world.Spawn("Bullet.txt", "Bullet", 0, 0, 0, 2)->velocity = Vector2(nan, inf);
    world.physics.Update(0.016f);
    EXPECT_TRUE(PhysicsWorld::Pending(a));
    EXPECT_TRUE(PhysicsWorld::Pending(b));
    EXPECT_TRUE(PhysicsWorld::Pending(c));
    EXPECT_TRUE(reported.empty());
    // The pending bodies are deleted here, so a, b and c must not be used below. The fourth bullet
    // is covered by the bullet count reaching zero.
    world.factory.Update(0);
    EXPECT_EQ(world.physics.mainList.count, 0);
    EXPECT_EQ(world.physics.bulletList.count, 0);
}

// A mine blows when its fuse lies strictly between 0 and 1: 0.5 and 0.99 do, while 0, 1 and -1 do
// not. The bullet list is walked once per main-list body, and with three of those a mine handled
// on each walk would give six explosions instead of two.
TEST_F(CollisionPassTest, LandmineFuseGoesOffOncePerPass)
{
    for (int i = 0; i < 3; ++i)
        world.Spawn("Enemy.txt", "Circle", 300.0f + i, 300, 1, 1);
    struct
    {
        float fuse;
        bool blows;
    } const cases[] = {{0.5f, true}, {-1.0f, false}, {1.0f, false}, {0.0f, false}, {0.99f, true}};
    std::vector<Body*> mines;
    for (const auto& c : cases)
    {
        Body* mine = world.Spawn("Mine.txt", "Landmine", -300, -300, 0, 2);
        mine->boss_counter = c.fuse;
        mines.push_back(mine);
    }
    Pass();
    for (size_t i = 0; i < mines.size(); ++i)
        EXPECT_EQ(PhysicsWorld::Pending(mines[i]), cases[i].blows) << cases[i].fuse;
    EXPECT_EQ(world.recorder.events,
              (std::vector<int>{EventCode::Explosion, EventCode::Explosion}));
}

// Both lists may grow while the pass is walking them. The bullet added during the first body's
// turn is tested against the second body, and the added circle gets a turn of its own at the end.
TEST_F(CollisionPassTest, BodiesCreatedByAHandlerJoinTheSamePass)
{
    Body* first = world.Spawn("Enemy.txt", "Circle", 0, 0, 0, 10);
    Body* second = world.Spawn("Enemy.txt", "Circle", 300, 0, 0, 10);
    Body* bullet = world.Spawn("Bullet.txt", "Bullet", 0, 0, 0, 2);
    Body* spawnedBullet = nullptr;
    Body* spawnedTarget = nullptr;
    bool spawned = false;
    world.recorder.onCollision = [&](Body* a, Body*)
    {
        if (a != bullet || spawned)
            return;
        // Set before spawning, so the handler adds its two bodies once at most.
        spawned = true;
        spawnedBullet = world.Spawn("Bullet.txt", "Bullet", 300, 0, 0, 2);
        spawnedTarget = world.Spawn("Enemy.txt", "Circle", 300, 0, 0, 10);
    };
    Pass();
    EXPECT_EQ(reported,
              (std::vector<Pair>{
                  {bullet, first}, {spawnedBullet, second}, {spawnedBullet, spawnedTarget}}));
}

// The bullet's side and position must be read afresh for each main-list body. A copy taken at the
// start of the pass would still have it at the origin on side 0 and miss the circle at 200. The
// hole has to be spawned first so that its turn comes first.
TEST_F(CollisionPassTest, AHandlerThatMovesABulletIsSeenByLaterBodies)
{
    Body* hole = world.Spawn("WormHole.txt", "Wormhole", 0, 0, 0, 10);
    Body* beyond = world.Spawn("Enemy.txt", "Circle", 200, 0, 1, 10);
    Body* bullet = world.Spawn("Bullet.txt", "Bullet", 0, 0, 0, 2);
    // What a wormhole does to a bullet: to the other side, somewhere else, cooling down.
    world.recorder.onCollision = [&](Body* a, Body* b)
    {
        if (a == bullet && b == hole)
        {
            bullet->transform->side = 1;
            bullet->transform->position = Vector2(200, 0);
            bullet->shiftCooldown = 1.0f;
        }
    };
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{bullet, hole}, {bullet, beyond}}));
}

// The main body's position must not be cached over its walk of the bullets: after the first hit
// the box is at 300, where the second bullet is waiting.
TEST_F(CollisionPassTest, AHandlerThatMovesTheMainBodyIsSeenByLaterBullets)
{
    Body* hunter = world.Spawn("Enemy.txt", "Box", 0, 0, 0, 20, 20);
    Body* near = world.Spawn("Bullet.txt", "Bullet", 5, 0, 0, 2);
    Body* far = world.Spawn("Bullet.txt", "Bullet", 300, 0, 0, 2);
    world.recorder.onCollision = [&](Body* a, Body* b)
    {
        if (a == near && b == hunter)
            hunter->transform->position = Vector2(300, 0);
    };
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{near, hunter}, {far, hunter}}));
}

TEST_F(CollisionPassTest, AnyBodyMovedOnAnExplosionIsSeenAtOnce)
{
    Body* rock = world.Spawn("Rock.txt", "Circle", 0, 0, 0, 10);
    // Spawned before stray, so its explosion moves stray during the rock's walk just before stray
    // is tested. The distance is then 5, within 10 + 2.
    Body* mine = world.Spawn("Mine.txt", "Landmine", 300, 300, 0, 2);
    Body* stray = world.Spawn("Bullet.txt", "Bullet", 500, 0, 0, 2);
    mine->boss_counter = 0.5f;
    world.recorder.onEvent = [&](int code)
    {
        if (code == EventCode::Explosion)
            stray->transform->position = Vector2(5, 0);
    };
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{stray, rock}}));
}

// A hit does not use up the bullet within the pass. The pairs follow the spawn order of the bodies
// that were hit.
TEST_F(CollisionPassTest, ABulletTouchingTwoBodiesIsReportedOncePerBody)
{
    Body* box = world.Spawn("Enemy.txt", "Box", 0, 0, 0, 20, 20);
    Body* orb = world.Spawn("Orb.txt", "Circle", 5, 0, 0, 10);
    Body* bullet = world.Spawn("Bullet.txt", "Bullet", 2, 0, 0, 2);
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{bullet, box}, {bullet, orb}}));
}

// The ship is in the main list as well, so the pass has to skip it when testing the ship against
// that list, but not when testing bullets.
TEST_F(CollisionPassTest, TheShipIsNotTestedAgainstItselfButBulletsMayHitIt)
{
    Body* ship = world.Spawn("Ship.txt", "Box", 0, 0, 0, 20, 10);
    Body* shot = world.Spawn("EnemyBullet.txt", "Bullet", 0, 0, 0, 2);
    world.logic.player = ship;
    Pass();
    EXPECT_EQ(reported, (std::vector<Pair>{{shot, ship}}));
}

} // namespace
} // namespace Frame
