/*
 * Hands single Spawn elements, parsed from text, to SpawnTable::Spawn in a started game and
 * inspects the objects, graphics slots and game rules that result. Run parses and spawns; Objects
 * and Only then find the results by archetype file name in the factory's live list. Because Only
 * insists on exactly one match, the tests that loop over kinds destroy their object and flush
 * before the next case. The last test goes through a whole state load instead, to cover several
 * Spawn elements in one entry.
 */
#include "levels/GameFixture.h"
#include "levels/LevelTimeline.h"

#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "levels/DataTree.h"
#include "levels/GameStateManager.h"
#include "levels/LevelScript.h"
#include "levels/SpawnTable.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"
#include "scripting/Scripting.h"

#include <sstream>

namespace Frame
{
namespace
{

using namespace Testing;

// The files SetUp writes, with one shared content, so differences between spawned kinds come from
// the spawn table and not from their archetypes. A kind added to the tests needs its file here.
// The names must match exactly, including the space in "Biological Cannon.txt", whose kind is
// written without one.
const char* const archetypes[] = {
    "TestShip.txt",
    "MaxShip.txt",
    "Fighter.txt",
    "Corvette.txt",
    "Frigate.txt",
    "LandMiner.txt",
    "Destroyer.txt",
    "BattleCruiser.txt",
    "Drone.txt",
    "Scarab.txt",
    "Goliath.txt",
    "Stalker.txt",
    "Biological Cannon.txt",
    "Scorpion.txt",
    "Dreadnought.txt",
    "DreadnoughtBoss.txt",
    "Asteroid.txt",
    "Meteor.txt",
    "AlienBossOne.txt",
    "AlienBackground.txt",
    "HumanBackground.txt",
    "FrontAlienBackground.txt",
    "HumanBossHealth.txt",
    "AlienBossHealth.txt",
    "HUD.txt",
    "Lives.txt",
    "Shields.txt",
    "RAGEMeter.txt",
    "WormholeMeter.txt",
    "BombsHUD.txt",
    "ShieldGlow.txt",
    "RageGlow.txt",
    "DeadBackGround.txt",
    "KestruneLogo.txt",
    "MarrowbyLogo.txt",
    "XboxSplash.txt",
    "MenuBackground.txt",
    "DeadMenu.txt",
    "WinMenu.txt",
    "WinBackGround.txt",
    "StartScreenPicture.txt",
    "Warning.txt",
    "Escape.txt",
    "HostilesDetected.txt",
    "HealthWarning.txt",
    "Wormhole.txt",
};

class SpawnTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        content.Write("Camera.txt", "Camera\nTransform 0 0 0 0\n");
        // Every archetype gets a body, a sprite and a script component, so each setting has a
        // component to act on. Side 1 and health 300 are the values later checks set themselves
        // against.
        for (const char* file : archetypes)
            content.Write(file, TransformLine(0, 0, 0, 1) + BodyLine("Box", 10, 10, 300) +
                                    SpriteLine(8, 8) + "ScriptComponent none\n");
        // Holds only a Lua comment: the test needs the script to be found, not to do anything.
        content.Write("LuaScripts/Fighter.lua", "-- nothing\n");
        ASSERT_TRUE(game.Start());
    }

    // Runs one "Spawn" element built from the given kinds.
    void Run(const std::string& kinds)
    {
        // Kept in the fixture, so the parsed nodes outlive this call until the next Run replaces
        // them.
        tree = std::make_unique<DataTree>();
        std::istringstream in("<?xml?>\n" + Spawn(kinds), std::ios::binary);
        tree->Parse(in);
        // The first child of the root is the Spawn element itself; the kinds are its children.
        SpawnTable::Spawn(tree->root.Child(0));
    }

    // Follows the links from the oldest object to the newest and leaves out those already on the
    // Pending list.
    std::vector<GameObject*> Objects(const std::string& name) const
    {
        std::vector<GameObject*> found;
        for (GameObject* o = gFactory->liveObjects.first; o; o = o->newer)
            if (o->name == name)
                found.push_back(o);
        return found;
    }
    GameObject* Only(const std::string& name) const
    {
        std::vector<GameObject*> found = Objects(name);
        // Null means none or more than one, so a check against null also catches an object that
        // was created twice.
        return found.size() == 1 ? found[0] : nullptr;
    }

    ContentFolder content;
    Game game;
    std::unique_ptr<DataTree> tree;
};

TEST_F(SpawnTableTest, EveryKindCreatesItsArchetype)
{
    struct KindCase
    {
        const char* kind;
        const char* file;
        int faction; // -1: not set by the table
    };
    // Kind and file name often differ: "WinScreen" uses WinBackGround.txt and "WormHole" uses
    // Wormhole.txt. Of the rows with a faction, Dreadnought alone has 6 and the others 4.
    const KindCase cases[] = {
        {"Fighter", "Fighter.txt", 4},
        {"Corvette", "Corvette.txt", 4},
        {"Frigate", "Frigate.txt", 4},
        {"LandMiner", "LandMiner.txt", 4},
        {"Destroyer", "Destroyer.txt", 4},
        {"BattleCruiser", "BattleCruiser.txt", 4},
        {"Drone", "Drone.txt", 4},
        {"Scarab", "Scarab.txt", 4},
        {"Goliath", "Goliath.txt", 4},
        {"Stalker", "Stalker.txt", 4},
        {"BiologicalCannon", "Biological Cannon.txt", 4},
        {"Scorpion", "Scorpion.txt", 4},
        {"Dreadnought", "Dreadnought.txt", 6},
        {"DreadnoughtBoss", "DreadnoughtBoss.txt", 4},
        {"Asteroid", "Asteroid.txt", 4},
        {"Meteor", "Meteor.txt", 4},
        {"AlienBossOne", "AlienBossOne.txt", 4},
        {"DeadBackGround", "DeadBackGround.txt", -1},
        {"KestruneLogo", "KestruneLogo.txt", -1},
        {"MarrowbyLogo", "MarrowbyLogo.txt", -1},
        {"XboxSplash", "XboxSplash.txt", -1},
        {"MenuBackground", "MenuBackground.txt", -1},
        {"DeadMenu", "DeadMenu.txt", -1},
        {"WinMenu", "WinMenu.txt", -1},
        {"WinScreen", "WinBackGround.txt", -1},
        {"StartScreen", "StartScreenPicture.txt", -1},
        {"WormHole", "Wormhole.txt", -1},
    };
    for (const KindCase& c : cases)
    {
        Run(Kind(c.kind));
        GameObject* object = Only(c.file);
        ASSERT_NE(object, nullptr) << c.kind;
        if (c.faction >= 0)
        {
            EXPECT_EQ(object->Get<Body>(ComponentTypeId::Body)->faction, c.faction) << c.kind;
        }
        // Destroying only marks the object; the flush completes it, so the next case starts
        // without it.
        DestroyObject(object);
        game.Flush();
    }
}

TEST_F(SpawnTableTest, SlotKindsFillTheirGraphicsSlot)
{
    Graphics& g = *gGraphics;
    struct SlotCase
    {
        const char* kind;
        const char* file;
        // The address of the slot and not its content, because the table is built before any spawn
        // has filled the slots.
        Sprite* const* slot;
        bool visible;
    };
    // Some kinds share an archetype: HumanBackground.txt serves the plain, front and back human
    // backgrounds, so only the slot tells them apart. The two bubbles and the health warning start
    // hidden.
    const SlotCase cases[] = {
        {"AlienBackground", "AlienBackground.txt", &g.alienBackground, true},
        {"HumanBackground", "HumanBackground.txt", &g.humanBackground, true},
        {"FrontAlienBackground", "FrontAlienBackground.txt", &g.frontAlienBackground, true},
        {"FrontHumanBackground", "HumanBackground.txt", &g.frontHumanBackground, true},
        {"BackAlienBackground", "AlienBackground.txt", &g.backAlienBackground, true},
        {"BackHumanBackground", "HumanBackground.txt", &g.backHumanBackground, true},
        {"HumanBossHealthbar", "HumanBossHealth.txt", &g.humanBossBarSprite, true},
        {"AlienBossHealthbar", "AlienBossHealth.txt", &g.alienBossBarSprite, true},
        {"HUD", "HUD.txt", &g.hudSprite, true},
        {"Lives", "Lives.txt", &g.livesSprite, true},
        {"Shield", "Shields.txt", &g.shieldSprite, true},
        {"RageMeter", "RAGEMeter.txt", &g.rageMeterSprite, true},
        {"WormholeMeter", "WormholeMeter.txt", &g.wormholeMeterSprite, true},
        {"Bombs", "BombsHUD.txt", &g.bombsSprite, true},
        {"ShieldBubble", "ShieldGlow.txt", &g.shieldBubbleSprite, false},
        {"RageBubble", "RageGlow.txt", &g.rageBubbleSprite, false},
        {"HealthWarning", "HealthWarning.txt", &g.healthWarningSprite, false},
    };
    for (const SlotCase& c : cases)
    {
        Run(Kind(c.kind, "<Sprite>Assets/none.png</Sprite>"));
        GameObject* object = Only(c.file);
        ASSERT_NE(object, nullptr) << c.kind;
        Sprite* sprite = object->Get<Sprite>(ComponentTypeId::Sprite);
        EXPECT_EQ(*c.slot, sprite) << c.kind;
        EXPECT_EQ(sprite->visible, c.visible) << c.kind;
        DestroyObject(object);
        game.Flush();
        // Leaves no slot pointing at the sprite that was just destroyed.
        gGraphics->ClearSlots();
    }
}

TEST_F(SpawnTableTest, SettingsPlaceTurnAndScriptTheEnemy)
{
    Run(Kind("Fighter", "<PX>120</PX><PY>-40.5</PY><Angle>90</Angle>"
                        "<Script>LuaScripts/Fighter.lua</Script>"));
    GameObject* object = Only("Fighter.txt");
    ASSERT_NE(object, nullptr);
    Transform* t = object->Get<Transform>(ComponentTypeId::Transform);
    EXPECT_FLOAT_EQ(t->position.x, 120.0f);
    EXPECT_FLOAT_EQ(t->position.y, -40.5f);
    // 90 * 3.1415 / 180 = 1.57075. The conversion uses this short value of pi; a fuller one would
    // give 1.570796 and fail the comparison.
    EXPECT_FLOAT_EQ(t->rotation, 1.57075f);
    auto* script = object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
    // The script component gets the same angle in radians as the transform.
    EXPECT_FLOAT_EQ(script->angle, 1.57075f);
    ASSERT_NE(script->script, nullptr);
    EXPECT_EQ(script->script->path, "LuaScripts/Fighter.lua");

    // Missing or broken settings read as 0; an unknown script gives none.
    Run(Kind("Corvette", "<PX>abc</PX><Script>LuaScripts/Nope.lua</Script>"));
    object = Only("Corvette.txt");
    EXPECT_FLOAT_EQ(object->Get<Transform>(ComponentTypeId::Transform)->position.x, 0.0f);
    EXPECT_EQ(object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent)->script, nullptr);
}

TEST_F(SpawnTableTest, OnlyOneShipAndTheFirstOfEachKind)
{
    Run(Kind("PlayerShip", "<PX>5</PX><PY>-200</PY>"));
    GameObject* ship = Only("TestShip.txt");
    ASSERT_NE(ship, nullptr);
    Body* body = ship->Get<Body>(ComponentTypeId::Body);
    EXPECT_EQ(gLogic->player, body);
    EXPECT_EQ(body->faction, 5);
    EXPECT_FLOAT_EQ(body->transform->position.y, -200.0f);
    // A player already exists, so neither a second PlayerShip nor a MaxShip is created.
    Run(Kind("PlayerShip") + Kind("MaxShip"));
    EXPECT_EQ(Objects("TestShip.txt").size(), 1u);
    EXPECT_TRUE(Objects("MaxShip.txt").empty());

    // Within one Spawn element only the first child of a kind is used, so the fighter at 1 appears
    // and the one at 2 is ignored.
    Run(Kind("Fighter", "<PX>1</PX>") + Kind("Fighter", "<PX>2</PX>"));
    ASSERT_EQ(Objects("Fighter.txt").size(), 1u);
    EXPECT_FLOAT_EQ(
        Objects("Fighter.txt")[0]->Get<Transform>(ComponentTypeId::Transform)->position.x, 1.0f);
}

TEST_F(SpawnTableTest, BossesHoldTheClockAndSetTheirBars)
{
    Run(Kind("DreadnoughtBoss") + Kind("AlienBossOne"));
    // Each boss adds one, and the level clock stands still while this count is above zero.
    EXPECT_EQ(gLogic->bossCount, 2);
    EXPECT_FLOAT_EQ(Only("DreadnoughtBoss.txt")->Get<Body>(ComponentTypeId::Body)->boss_counter,
                    5.0f);
    EXPECT_FLOAT_EQ(Only("AlienBossOne.txt")->Get<Body>(ComponentTypeId::Body)->boss_counter, 5.0f);
    // The alien bar takes both its current and its full value from the 300 health of the
    // archetype.
    EXPECT_FLOAT_EQ(gGraphics->alienBossHp, 300.0f);
    EXPECT_FLOAT_EQ(gGraphics->alienBossMaxHp, 300.0f);
    // Read back from the body and not assumed to be 300; the check is that the bar agrees with the
    // boss, whatever health it ended up with.
    const float human = Only("DreadnoughtBoss.txt")->Get<Body>(ComponentTypeId::Body)->health;
    EXPECT_GT(human, 0.0f);
    EXPECT_FLOAT_EQ(gGraphics->humanBossHp, human);
    EXPECT_FLOAT_EQ(gGraphics->humanBossMaxHp, human);
}

TEST_F(SpawnTableTest, WarningBannerFollowsTheShipsSide)
{
    // Moves the ship to side 0 before the first one is created, since a cached archetype would
    // keep side 1.
    content.Write("TestShip.txt", TransformLine(0, 0, 0, 0) + BodyLine("Box", 10, 10, 100));
    Run(Kind("PlayerShip"));
    // StartLevel picks the second banner: 0 gives Escape.txt and 1 gives HostilesDetected.txt.
    Run(Kind("Warning", "<Time>3</Time><StartLevel>0</StartLevel><EscapeTime>2.5</EscapeTime>"));
    Sprite* warning = gGraphics->warningSprite;
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->GetOwner()->name, "Warning.txt");
    // The archetype of the banner says side 1, so the 0 must have been taken from the ship.
    EXPECT_EQ(warning->GetOwner()->Get<Transform>(ComponentTypeId::Transform)->side, 0);
    EXPECT_TRUE(warning->visible);
    ASSERT_NE(gGraphics->hostilesSprite, nullptr);
    EXPECT_EQ(gGraphics->hostilesSprite->GetOwner()->name, "Escape.txt");
    // The second banner is created together with the first but stays hidden at the start.
    EXPECT_FALSE(gGraphics->hostilesSprite->visible);
    EXPECT_EQ(
        gGraphics->hostilesSprite->GetOwner()->Get<Transform>(ComponentTypeId::Transform)->side, 0);
    EXPECT_FLOAT_EQ(gGraphics->warningTime, 3.0f);
    EXPECT_FLOAT_EQ(gGraphics->hostilesTime, 2.5f);

    // No Time is given here, so warningTime goes from 3 to 0 and does not keep the earlier value.
    Run(Kind("Warning", "<StartLevel>1</StartLevel>"));
    EXPECT_EQ(gGraphics->hostilesSprite->GetOwner()->name, "HostilesDetected.txt");
    EXPECT_FLOAT_EQ(gGraphics->warningTime, 0.0f);
}

TEST_F(SpawnTableTest, MissingArchetypesAreSkipped)
{
    // Archetypes are read when first created, so removing the files after the start still makes
    // them missing. Escape.txt goes too, because a Warning without StartLevel reads it as 0 and
    // asks for that file.
    std::filesystem::remove(content.dir / "Fighter.txt");
    std::filesystem::remove(content.dir / "HUD.txt");
    std::filesystem::remove(content.dir / "Warning.txt");
    std::filesystem::remove(content.dir / "Escape.txt");
    // Corvette comes last to show that a missing archetype skips its own kind and does not end the
    // whole element.
    Run(Kind("Fighter") + Kind("HUD") + Kind("Warning") + Kind("Corvette"));
    EXPECT_EQ(gGraphics->hudSprite, nullptr);
    EXPECT_EQ(gGraphics->warningSprite, nullptr);
    EXPECT_NE(Only("Corvette.txt"), nullptr);
}

TEST_F(SpawnTableTest, TwoSpawnElementsInOneEntryEachCount)
{
    content.Write("Level1.txt", "Script level.xml\n");
    content.Write(
        "level.xml",
        Timeline(Event("0", "Yes", Entry("0", Spawn(Kind("Fighter")) + Spawn(Kind("Fighter"))))));
    gStates->SetState(GameState::Level1);
    gStates->Update(0.0f);
    // The limit of one object per kind holds for each Spawn element, not for the entry, so two
    // elements give two fighters.
    EXPECT_EQ(Objects("Fighter.txt").size(), 2u);
}

} // namespace
} // namespace Frame
