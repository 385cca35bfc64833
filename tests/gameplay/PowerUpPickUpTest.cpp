/*
 * Checks what a ship gains from a pick-up, in two ways. The table test calls PowerUpPickUp::Merge
 * on bare records without an engine and pins down the caps. The fixture tests broadcast a
 * collision between real bodies and look at the record, the HUD sprites, the events and the
 * pick-up's removal. Touch sends the message itself, so no physics step is needed, and a touched
 * pick-up is marked at once but deleted in a later pass.
 */
#include "GameplayFixture.h"

#include "engine/CollisionMessage.h"
#include "engine/EventCode.h"
#include "gameplay/PowerUpPickUp.h"

namespace Frame
{
namespace
{

struct PickUps : GameplayFixture
{
    // A pick-up object named like the content's, carrying the given gifts.
    Body* MakePickUp(const std::string& file, const std::string& gifts)
    {
        // The gifts are the eight PowerUp numbers in archetype order: lives, regen, shield, delay,
        // straight, sine, rage, bombs.
        Write(file, "Transform 0 -100 0 1\n" + BodyLine("Circle", 10, 10, 1, 0) + "PowerUp " +
                        gifts + "\n");
        return gFactory->Create(file)->Get<Body>(ComponentTypeId::Body);
    }
    void Touch(Body* first, Body* second)
    {
        CollisionMessage message(MessageId::Collision, first, second);
        gEngine->Broadcast(&message);
    }
};

// The eight archetype numbers of a record.
struct Numbers
{
    int lives;
    float regen, shield, delay;
    int straight, sine;
    float rage;
    int bombs;
};

// Fills two records by hand, merges the gift u into the ship's record r, which changes in place,
// and copies the result out for comparison.
Numbers Merged(const Numbers& ship, const Numbers& gift)
{
    PowerUp r, u;
    for (auto [record, n] : {std::pair<PowerUp*, const Numbers*>{&r, &ship}, {&u, &gift}})
    {
        record->lives = n->lives;
        record->lifeRegen = n->regen;
        record->shieldTime = n->shield;
        record->fireDelay = n->delay;
        record->straightShotLevel = n->straight;
        record->sineShotLevel = n->sine;
        record->rage = n->rage;
        record->bombs = n->bombs;
    }
    PowerUpPickUp::Merge(r, u);
    return {r.lives,         r.lifeRegen, r.shieldTime, r.fireDelay, r.straightShotLevel,
            r.sineShotLevel, r.rage,      r.bombs};
}

// The sum is not cut back to the cap: 4 lives plus 2 give 6, and weapon level 4 plus 2 gives 6,
// while a value already at 5 stays. In the same way the fire delay goes from 0.11 to 0.09, past
// its floor of 0.1. Rage differs, as 90 plus 30 is cut to 100, and a shield gift replaces the time
// left, so 4 becomes 2.
TEST(PickUpMerge, CapsTestTheValueBeforeTheGift)
{
    struct Case
    {
        const char* what;
        Numbers ship, gift, expected;
    };
    const Case cases[] = {
        {"full lives",
         {5, 0, 0, 0.3f, 1, 1, 0, 0},
         {1, 0, 0, 0, 0, 0, 0, 0},
         {5, 0, 0, 0.3f, 1, 1, 0, 0}},
        {"lives pass the cap",
         {4, 0, 0, 0.3f, 1, 1, 0, 0},
         {2, 0, 0, 0, 0, 0, 0, 0},
         {6, 0, 0, 0.3f, 1, 1, 0, 0}},
        {"rate at its floor",
         {3, 0, 0, 0.1f, 1, 1, 0, 0},
         {0, 0, 0, 0.02f, 0, 0, 0, 0},
         {3, 0, 0, 0.1f, 1, 1, 0, 0}},
        {"rate below the floor",
         {3, 0, 0, 0.11f, 1, 1, 0, 0},
         {0, 0, 0, 0.02f, 0, 0, 0, 0},
         {3, 0, 0, 0.09f, 1, 1, 0, 0}},
        {"rage clamps",
         {3, 0, 0, 0.3f, 1, 1, 90, 0},
         {0, 0, 0, 0, 0, 0, 30, 0},
         {3, 0, 0, 0.3f, 1, 1, 100, 0}},
        {"shield replaced",
         {3, 0, 4, 0.3f, 1, 1, 0, 0},
         {0, 0, 2, 0, 0, 0, 0, 0},
         {3, 0, 2, 0.3f, 1, 1, 0, 0}},
        {"weapon levels",
         {3, 0, 0, 0.3f, 4, 5, 0, 0},
         {0, 0, 0, 0, 2, 1, 0, 0},
         {3, 0, 0, 0.3f, 6, 5, 0, 0}},
        {"regen and bombs",
         {3, 0.01f, 0, 0.3f, 1, 1, 0, 3},
         {0, 0.02f, 0, 0, 0, 0, 0, 1},
         {3, 0.03f, 0, 0.3f, 1, 1, 0, 3}},
        {"several gifts",
         {2, 0, 0, 0.3f, 1, 1, 10, 1},
         {1, 0.1f, 3, 0.05f, 1, 1, 5, 1},
         {3, 0.1f, 3, 0.25f, 2, 2, 15, 2}},
    };
    for (const Case& c : cases)
    {
        const Numbers got = Merged(c.ship, c.gift);
        EXPECT_EQ(got.lives, c.expected.lives) << c.what;
        EXPECT_FLOAT_EQ(got.regen, c.expected.regen) << c.what;
        EXPECT_FLOAT_EQ(got.shield, c.expected.shield) << c.what;
        EXPECT_FLOAT_EQ(got.delay, c.expected.delay) << c.what;
        EXPECT_EQ(got.straight, c.expected.straight) << c.what;
        EXPECT_EQ(got.sine, c.expected.sine) << c.what;
        EXPECT_FLOAT_EQ(got.rage, c.expected.rage) << c.what;
        EXPECT_EQ(got.bombs, c.expected.bombs) << c.what;
    }
}

TEST_F(PickUps, ShieldPickUpIsConsumedAndItsFlagClears)
{
    Body* ship = MakeShip(3);
    Record(ship)->shieldTime = 4.0f;
    Body* shield = MakePickUp("Shield.txt", "0 0 2 0 0 0 0 0");
    // Slot 4 is the shield's; it is set on creation and found cleared after the pass that deletes
    // the pick-up.
    EXPECT_TRUE(gLogic->powerUpPresent[4]);
    Touch(ship, shield);
    EXPECT_FLOAT_EQ(Record(ship)->shieldTime, 2.0f);
    EXPECT_TRUE(Doomed(shield));
    EXPECT_EQ(Count(EventCode::PowerUpCollected), 1);
    EXPECT_FLOAT_EQ(ship->health, 100.0f); // a pick-up never rams
    gEngine->Pass();
    EXPECT_FALSE(gLogic->powerUpPresent[4]);
}

TEST_F(PickUps, OneUpAtFiveLivesIsStillConsumed)
{
    Body* ship = MakeShip(5);
    Write("LivesPickUp.txt", "Transform 0 0 0 1\nSprite Assets/up.png 0 0 0 16 16 1 1 1 1\n");
    Sprite* lives = MakeHudSprite();
    // An arbitrary starting cell: it stays 7 if the HUD is left alone and becomes 1 when the lives
    // go from 3 to 4.
    lives->cell = 7;
    gGraphics->livesSprite = lives;
    Body* oneUp = MakePickUp("OneUp.txt", "1 0 0 0 0 0 0 0");
    // Counted with the pick-up included. The first touch removes it, giving live - 1. A new
    // pick-up brings the count back to live, and the second touch removes that one but adds a
    // popup, so it ends at live.
    const int live = gFactory->liveObjects.count;
    Touch(ship, oneUp);
    EXPECT_EQ(Record(ship)->lives, 5);
    EXPECT_EQ(lives->cell, 7);
    EXPECT_TRUE(Doomed(oneUp));
    EXPECT_EQ(gFactory->liveObjects.count, live - 1); // no popup

    Record(ship)->lives = 3;
    Body* another = MakePickUp("OneUp.txt", "1 0 0 0 0 0 0 0");
    Touch(ship, another);
    EXPECT_EQ(Record(ship)->lives, 4);
    EXPECT_EQ(lives->cell, 1);
    EXPECT_EQ(gFactory->liveObjects.count, live); // the popup replaced the pick-up
}

TEST_F(PickUps, BombPickUpShowsTheNewCount)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 1, 0, 0, 2);
    Sprite* bombs = MakeHudSprite();
    gGraphics->bombsSprite = bombs;
    // Loaded beforehand so that its pointer can be compared: 2 bombs plus 1 ask for the picture of
    // 3.
    Texture* three = LoadPicture("Assets/HUD/Bombs3.png");
    ASSERT_NE(three, nullptr);
    Touch(ship, MakePickUp("Bomb.txt", "0 0 0 0 0 0 0 1"));
    EXPECT_EQ(Record(ship)->bombs, 3);
    EXPECT_EQ(bombs->texture, three);
}

TEST_F(PickUps, PlayerBulletsPassOverPickUps)
{
    MakeShip();
    Body* rage = MakePickUp("Rage.txt", "0 0 0 0 0 0 20 0");
    // The bullet has the ship's faction, 5, and lies on the same spot as the pick-up.
    Body* bullet = MakeBody("Bullet.txt", "Bullet", 0, -100, 1, 1, 0, 5);
    Touch(bullet, rage);
    EXPECT_FLOAT_EQ(rage->health, 1.0f);
    EXPECT_FALSE(Doomed(bullet));
    EXPECT_FALSE(Doomed(rage));
}

} // namespace
} // namespace Frame
