/*
 * Checks how a PowerUp record is read from an archetype line and how its presence shows in
 * gLogic->powerUpPresent, one flag for each kind of pick-up. The tests write archetype text,
 * create the object and inspect it; after destroying one they call game.Flush() before they look
 * at the flags.
 */
#include "levels/GameFixture.h"

#include "physics/PowerUp.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "physics/Body.h"

namespace Frame
{
namespace
{

using namespace Testing;

class PowerUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        content.Write("Camera.txt", "Camera\nTransform 0 0 0 0\n");
        ASSERT_TRUE(game.Start());
    }
    // Declared before game so that the folder outlives it: members are destroyed in reverse order.
    ContentFolder content;
    Game game;
};

TEST_F(PowerUpTest, ReadsItsEightFieldsAndJoinsItsBody)
{
    // Neighbouring fields have different values, so two of them read in the wrong order would
    // show.
    content.Write("Ship.txt", TransformLine(0, 0, 0, 1) + BodyLine("Box", 10, 10, 100) +
                                  "PowerUp 3 0.05 2.5 0.4 1 2 30 2\n");
    GameObject* ship = gFactory->Create("Ship.txt");
    PowerUp* record = ship->Get<PowerUp>(ComponentTypeId::PowerUp);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lives, 3);
    EXPECT_FLOAT_EQ(record->lifeRegen, 0.05f);
    EXPECT_FLOAT_EQ(record->shieldTime, 2.5f);
    EXPECT_FLOAT_EQ(record->fireDelay, 0.4f);
    EXPECT_EQ(record->straightShotLevel, 1);
    EXPECT_EQ(record->sineShotLevel, 2);
    EXPECT_FLOAT_EQ(record->rage, 30);
    EXPECT_EQ(record->bombs, 2);
    // This value and the wormhole charge are not in the line; a new record starts with them.
    EXPECT_EQ(record->miniWormhole, nullptr);
    EXPECT_FLOAT_EQ(record->wormholeCharge, 100);
    EXPECT_EQ(ship->Get<Body>(ComponentTypeId::Body)->powerUp, record);
    for (bool present : gLogic->powerUpPresent)
        EXPECT_FALSE(present); // the ship is no pick-up

    // Destroying the ship's record clears every flag whose field it holds.
    gLogic->powerUpPresent[1] = gLogic->powerUpPresent[2] = gLogic->powerUpPresent[4] = true;
    // The record holds lives 3, rage 30 and shield time 2.5, the fields that kinds 1, 2 and 4 give
    // in the next test's table, so these three flags must go down.
    DestroyObject(ship);
    game.Flush();
    EXPECT_FALSE(gLogic->powerUpPresent[1]);
    EXPECT_FALSE(gLogic->powerUpPresent[2]);
    EXPECT_FALSE(gLogic->powerUpPresent[4]);
}

TEST_F(PowerUpTest, PickUpsFlagTheirKindWhileTheyExist)
{
    // Each row sets one field, and its index is the kind. Row 2 has 25 in the seventh field, rage,
    // and must raise powerUpPresent[2] alone.
    const char* gifts[8] = {"0 1 0 0 0 0 0 0",    "1 0 0 0 0 0 0 0", "0 0 0 0 0 0 25 0",
                            "0 0 0 0.05 0 0 0 0", "0 0 2 0 0 0 0 0", "0 0 0 0 0 1 0 0",
                            "0 0 0 0 1 0 0 0",    "0 0 0 0 0 0 0 1"};
    for (int kind = 0; kind < 8; ++kind)
    {
        content.Write(PowerUp::kindFiles[kind], TransformLine(0, 0, 0, 0) +
                                                    BodyLine("Circle", 8, 8, 1) + "PowerUp " +
                                                    gifts[kind] + "\n");
        GameObject* item = gFactory->Create(PowerUp::kindFiles[kind]);
        for (int flag = 0; flag < 8; ++flag)
            EXPECT_EQ(gLogic->powerUpPresent[flag], flag == kind) << PowerUp::kindFiles[kind];
        // The item must be gone before the next round, or its flag would still be up and break the
        // check for a single flag.
        DestroyObject(item);
        game.Flush();
        EXPECT_FALSE(gLogic->powerUpPresent[kind]) << PowerUp::kindFiles[kind];
    }

    // A record on an object without a body is kept and harms nothing.
    content.Write("Loose.txt", "PowerUp 1 0 0 0 0 0 0 0\n");
    GameObject* loose = gFactory->Create("Loose.txt");
    EXPECT_EQ(loose->Get<PowerUp>(ComponentTypeId::PowerUp)->lives, 1);
}

} // namespace
} // namespace Frame
