/*
 * Checks the player's guns and bombs, first as plain shot tables from PlayerWeapons, then as
 * bodies in a running game. The game tests build a ship, set its boss_counter or a key, and call
 * FireVolley or run whole engine passes. They then read back the bullets, the ship's record, the
 * HUD sprites and the counted events. Throughout, boss_counter is the time since the last volley,
 * and a volley sets it back to 0.
 */
#include "GameplayFixture.h"

#include "engine/EventCode.h"
#include "gameplay/PlayerWeapons.h"
#include "platform/KeyCodes.h"

#include <cmath>

namespace Frame
{
namespace
{

using Weapons = GameplayFixture;

float AngleOf(const Body* b)
{
    return std::atan2(b->velocity.y, b->velocity.x);
}
float SpeedOf(const Body* b)
{
    return std::hypot(b->velocity.x, b->velocity.y);
}
float Rad(int degrees)
{
    return static_cast<float>(degrees * 3.1416 / 180.0);
}

// Levels 0 and 6 lie outside the working range 1 to 5 and must give an empty pattern, with or
// without rage.
TEST(WeaponPatterns, CountsAndDamageForEveryLevel)
{
    struct Row
    {
        bool rage;
        int level;
        int straightCount;
        float straightDamage;
        int waveCount;
        float waveDamage;
    };
    const Row rows[] = {
        {false, 0, 0, 0.0f, 0, 0.0f},  {false, 1, 1, 1.0f, 1, 1.0f}, {false, 2, 2, 0.8f, 2, 0.8f},
        {false, 3, 3, 0.6f, 3, 0.6f},  {false, 4, 4, 0.4f, 4, 0.4f}, {false, 5, 5, 0.2f, 6, 0.2f},
        {false, 6, 0, 0.0f, 0, 0.0f},  {true, 0, 0, 0.0f, 0, 0.0f},  {true, 1, 2, 0.8f, 2, 0.8f},
        {true, 2, 4, 0.4f, 4, 0.4f},   {true, 3, 6, 0.4f, 6, 0.2f},  {true, 4, 8, 0.4f, 8, 0.2f},
        {true, 5, 10, 0.4f, 10, 0.2f}, {true, 6, 0, 0.0f, 0, 0.0f},
    };
    for (const Row& r : rows)
    {
        const auto s = PlayerWeapons::StraightPattern(r.rage, r.level);
        const auto w = PlayerWeapons::WavePattern(r.rage, r.level);
        EXPECT_EQ(s.count, r.straightCount) << r.rage << " " << r.level;
        EXPECT_EQ(w.count, r.waveCount) << r.rage << " " << r.level;
        if (s.count)
        {
            EXPECT_FLOAT_EQ(s.damage, r.straightDamage) << r.rage << " " << r.level;
        }
        if (w.count)
        {
            EXPECT_FLOAT_EQ(w.damage, r.waveDamage) << r.rage << " " << r.level;
        }
    }
}

// Each rage level keeps the shots of the level below at the same indices and adds its own after
// them. Level 3, for instance, has six shots, and its first four equal those of level 2.
TEST(WeaponPatterns, RageLevelsRepeatTheLevelBelowFirst)
{
    for (int level = 2; level <= 5; ++level)
    {
        const auto lower = PlayerWeapons::WavePattern(true, level - 1);
        const auto upper = PlayerWeapons::WavePattern(true, level);
        for (int i = 0; i < lower.count; ++i)
        {
            EXPECT_EQ(upper.shots[i].x, lower.shots[i].x);
            EXPECT_EQ(upper.shots[i].angle, lower.shots[i].angle);
            EXPECT_STREQ(upper.shots[i].script, lower.shots[i].script);
        }
    }
    const auto w5 = PlayerWeapons::WavePattern(true, 5);
    EXPECT_FLOAT_EQ(w5.shots[9].x, -10.0f);
    EXPECT_FLOAT_EQ(w5.shots[9].angle, 1.8500532f);
    EXPECT_STREQ(w5.shots[9].script, "LuaScripts/NegSineBullet.lua");
}

TEST_F(Weapons, StraightLevelThreeFiresThreeBulletsInOrder)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 3, 0);
    // One second is well past the 0.1 fire delay, so the first call fires. No key is set, as a
    // normal volley needs none.
    ship->boss_counter = 1.0f;
    gLogic->FireVolley();
    const auto shots = Bullets(5);
    ASSERT_EQ(shots.size(), 3u);
    // The outer pair comes first and the centre shot last. 94 degrees leans left and 86 right, so
    // the pair spreads outwards.
    const float x[] = {-10, 10, 0};
    const int degrees[] = {94, 86, 90};
    const float speed[] = {700, 700, 750};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(shots[i]->health, 0.6f);
        EXPECT_FLOAT_EQ(shots[i]->transform->position.x, x[i]);
        EXPECT_FLOAT_EQ(shots[i]->transform->position.y, -80.0f);
        EXPECT_NEAR(AngleOf(shots[i]), Rad(degrees[i]), 1e-5);
        EXPECT_NEAR(SpeedOf(shots[i]), speed[i], 1e-2);
        EXPECT_EQ(shots[i]->transform->side, 1);
    }
    EXPECT_EQ(Count(EventCode::PlayerFired), 1);
    EXPECT_FLOAT_EQ(ship->boss_counter, 0.0f);
}

TEST_F(Weapons, RageVolleyAtFullLevelsFiresTwenty)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 5, 5, 50);
    ship->boss_counter = 0.25f;
    platform.SetKey(DIK_Z, true);
    // FireVolley is called here without an engine pass, so the test updates the input itself to
    // make the held Z count.
    gInput->Update(0.016f);
    gLogic->FireVolley();
    const auto shots = Bullets(5);
    ASSERT_EQ(shots.size(), 20u);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(shots[i]->health, 0.4f) << i;
    for (int i = 10; i < 20; ++i)
        EXPECT_FLOAT_EQ(shots[i]->health, 0.2f) << i;
    EXPECT_FLOAT_EQ(Record(ship)->rage, 48.0f);
}

TEST_F(Weapons, VolleyClockAndRageRules)
{
    Body* ship = MakeShip(3, 0, 0, 0.3f, 1, 0, 0);
    Sprite* bubble = MakeHudSprite();
    gGraphics->rageBubbleSprite = bubble;
    platform.SetKey(DIK_Z, true);
    gInput->Update(0.016f);

    // No rage left: Z fires normal volleys, at the fire delay only (strictly above it).
    ship->boss_counter = 0.3f;
    gLogic->FireVolley();
    EXPECT_TRUE(Bullets(5).empty());
    ship->boss_counter = 0.31f;
    gLogic->FireVolley();
    EXPECT_EQ(Bullets(5).size(), 1u);
    EXPECT_FALSE(bubble->visible);

    // With rage the bubble shows and the 0.2-second clock rules.
    Record(ship)->rage = 1.0f;
    // 0.21 is below the ship's 0.3 fire delay, so only the rage clock can let this volley out. It
    // adds two shots to the one already flying.
    ship->boss_counter = 0.21f;
    gLogic->FireVolley();
    EXPECT_EQ(Bullets(5).size(), 3u);
    EXPECT_TRUE(bubble->visible);
    // The cost of 2 is taken in full and isn't stopped at zero: 1 - 2 = -1.
    EXPECT_FLOAT_EQ(Record(ship)->rage, -1.0f);

    // Both guns at 0: nothing flies, but the shot is still heard and the clock restarts.
    Record(ship)->straightShotLevel = 0;
    ship->boss_counter = 5.0f;
    const int fired = Count(EventCode::PlayerFired);
    gLogic->FireVolley();
    EXPECT_EQ(Bullets(5).size(), 3u);
    EXPECT_EQ(Count(EventCode::PlayerFired), fired + 1);
    EXPECT_FLOAT_EQ(ship->boss_counter, 0.0f);
}

// A pass advances time by 0.016, so a 0.05 delay lets a normal volley out about every fourth pass,
// at 0.064. Each one restarts the clock long before 0.2, and no rage is spent. Sixty passes give
// about 15 volleys.
TEST_F(Weapons, ShortFireDelayStarvesTheRageVolley)
{
    Body* ship = MakeShip(3, 0, 0, 0.05f, 1, 0, 100);
    ship->boss_counter = 0.0f;
    platform.SetKey(DIK_Z, true);
    for (int i = 0; i < 60; ++i)
        gEngine->Pass();
    EXPECT_FLOAT_EQ(Record(ship)->rage, 100.0f);
    EXPECT_GT(Count(EventCode::PlayerFired), 10);
    (void)ship;
}

TEST_F(Weapons, BombRingClearsEnemyFireOnItsSideOnly)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 1, 0, 0, 3);
    Write("Laser.txt", "Transform 0 0 0 1\n" + BodyLine("Laser", 4, 100, 1, 0));
    Write("Mine.txt", "Transform 0 0 0 1\n" + BodyLine("Landmine", 8, 8, 20, 0));
    Body* near = MakeBody("EnemyShot.txt", "Bullet", 50, 50, 1);
    Body* far = MakeBody("EnemyShotFar.txt", "Bullet", 50, 50, 0);
    Body* mine = MakeBody("MineHere.txt", "Landmine", -50, 50, 1);
    Body* beam = MakeBody("Beam.txt", "Laser", 0, 100, 1);
    // Same shape and side as the first bullet, yet its trailing arguments make it one the bomb
    // must leave alone.
    Body* dread = MakeBody("DreadShot.txt", "Bullet", 0, 100, 1, 10, 0, 6);
    Sprite* bombs = MakeHudSprite();
    gGraphics->bombsSprite = bombs;
    Texture* two = LoadPicture("Assets/HUD/Bombs2.png");
    Texture* none = LoadPicture("Assets/HUD/Bombs0.png");
    ASSERT_TRUE(two && none);

    platform.SetKey(DIK_SLASH, true);
    gEngine->Pass();
    EXPECT_TRUE(Doomed(near));
    EXPECT_TRUE(Doomed(mine));
    EXPECT_FALSE(Doomed(far));
    EXPECT_FALSE(Doomed(beam));
    EXPECT_FALSE(Doomed(dread));
    const auto ring = Bullets(5);
    ASSERT_EQ(ring.size(), 300u);
    for (Body* b : ring)
    {
        EXPECT_FLOAT_EQ(b->health, 100.0f);
        EXPECT_NEAR(SpeedOf(b), 2000.0f, 0.1f);
    }
    // 300 steps of 0.020943332 make about one full turn. Shot 200 flies at 4.18867, which atan2
    // reports as -2.09452.
    EXPECT_NEAR(AngleOf(ring[200]), 200 * 0.020943332f - 2 * 3.14159265f, 1e-4);
    EXPECT_EQ(Record(ship)->bombs, 2);
    EXPECT_EQ(bombs->texture, two);
    EXPECT_EQ(Count(EventCode::BombUsed), 1);
    EXPECT_NEAR(gLogic->bombCooldown, 3.0f - 0.016f, 1e-5);

    // The key acts on a press, not while held.
    gEngine->Pass();
    EXPECT_EQ(Record(ship)->bombs, 2);
    platform.SetKey(DIK_SLASH, false);
    gEngine->Pass();
    // With one bomb left, the next press takes the count to 0 and picks the matching picture. The
    // cooldown still has almost 3 seconds to run, so a key press doesn't wait for it.
    Record(ship)->bombs = 1;
    platform.SetKey(DIK_X, true);
    gEngine->Pass();
    EXPECT_EQ(Record(ship)->bombs, 0);
    EXPECT_EQ(bombs->texture, none);
}

TEST_F(Weapons, PadBombWaitsForTheCooldown)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 1, 0, 0, 3);
    platform.SetPadConnected(true);
    platform.SetPadButton(PAD_Y, true);
    gEngine->Pass();
    EXPECT_EQ(Record(ship)->bombs, 2);
    // The pad button stays held. 101 passes come to about 1.6 seconds, short of the 3-second
    // cooldown; the next hundred reach about 3.2, so a second bomb drops without a new press.
    for (int i = 0; i < 100; ++i)
        gEngine->Pass();
    EXPECT_EQ(Record(ship)->bombs, 2);
    for (int i = 0; i < 100; ++i)
        gEngine->Pass();
    EXPECT_EQ(Record(ship)->bombs, 1);
}

} // namespace
} // namespace Frame
