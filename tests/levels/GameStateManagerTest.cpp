/*
 * Drives state changes in a started headless game whose content is written to a scratch folder. A
 * request goes in through SetState, then either a whole engine pass or a direct
 * gStates->Update(0.0f) performs the load. The tests then read the shared globals (gStates,
 * gScripting, gLogic, gGraphics, gFactory) to see what the load replaced, reset or kept. Starting
 * the game already loads a state, so SetUp writes the content first; later edits to it take effect
 * with the next load.
 */
#include "levels/GameFixture.h"
#include "levels/LevelTimeline.h"

#include "graphics/Graphics.h"
#include "levels/GameStateManager.h"
#include "levels/LevelScript.h"
#include "levels/StateLoader.h"
#include "objects/Camera.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "scripting/Scripting.h"
#include "sound/SoundManager.h"

namespace Frame
{
namespace
{

using namespace Testing;

class GameStateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        content.Write("Camera.txt", "Camera\nTransform 0 0 0 0\n");
        content.Write("Marker.txt", TransformLine(0, 0, 0, 0));
        // States 0 to 9 each get a file that does nothing but name a timeline, state 3 for example
        // naming state3.xml.
        for (int state = 0; state <= 9; ++state)
            content.Write(StateLoader::StateFile(state),
                          "Script state" + std::to_string(state) + ".xml\n");
        // The timelines spawn a ship at time 0, so a player exists as soon as any of the states
        // has loaded.
        for (int state = 0; state <= 9; ++state)
            content.Write("state" + std::to_string(state) + ".xml",
                          Timeline(Event("0", "Yes", Entry("0", Spawn(Kind("PlayerShip"))))));
        content.Write("TestShip.txt", TransformLine(0, 0, 0, 1) + BodyLine("Box", 10, 10, 100));
        ASSERT_TRUE(game.Start());
    }

    // Walks the live list only, so an object already moved to the Pending list is not counted.
    int Count(const std::string& name) const
    {
        int n = 0;
        for (GameObject* o = gFactory->liveObjects.first; o; o = o->newer)
            n += o->name == name;
        return n;
    }

    // Declared before the game so that it is constructed first and destroyed last.
    ContentFolder content;
    Game game;
};

TEST_F(GameStateManagerTest, StartsInTheIntroWithoutARequest)
{
    EXPECT_EQ(gStates->currentState, GameState::Intro);
    ASSERT_NE(gScripting->levelScript, nullptr);
    EXPECT_EQ(gScripting->levelScript->GetOwner()->name, "Intro.txt");
    EXPECT_TRUE(gStates->settled);
    EXPECT_FALSE(gStates->changePending);
}

TEST_F(GameStateManagerTest, TheLastRequestOfAPassWins)
{
    gStates->SetState(2);
    gStates->SetState(3);
    // The second request saw 2 as the current state, so a request changes the state number at once
    // and only the load waits for the pass.
    EXPECT_EQ(gStates->previousState, 2);
    EXPECT_FALSE(gStates->settled);
    gEngine->Pass();
    EXPECT_TRUE(gStates->settled);
    EXPECT_EQ(gScripting->levelScript->GetOwner()->name, "Level3.txt");
    EXPECT_EQ(Count("Level2.txt"), 0);
    EXPECT_EQ(Count("Intro.txt"), 0);

    gStates->SetState(42); // names no state
    EXPECT_FALSE(gStates->changePending);
    EXPECT_EQ(gStates->currentState, 3);
}

TEST_F(GameStateManagerTest, LoadingReplacesEveryObjectAndResetsTheRules)
{
    GameObject* old = gFactory->Create("Marker.txt");
    gPhysics->paused = true;
    gLogic->bossCount = 3;
    // Only its being non-null matters: the timeline of state 1 fills no HUD slot, so a null
    // afterwards must come from the load's reset.
    gGraphics->hudSprite = reinterpret_cast<Sprite*>(gGraphics); // any non-null value
    gStates->SetState(GameState::Level1);
    // Updates the manager alone instead of running a pass, because the old object is read below
    // and must still exist, waiting on the Pending list.
    gStates->Update(0.0f);

    EXPECT_EQ(old->list, int(GameObjectFactory::Pending));
    EXPECT_FALSE(gPhysics->paused);
    EXPECT_EQ(gLogic->bossCount, 0);
    EXPECT_EQ(gGraphics->hudSprite, nullptr);
    ASSERT_NE(gGraphics->currentCamera, nullptr);
    EXPECT_EQ(gGraphics->currentCamera->GetOwner()->list, int(GameObjectFactory::Live));
    // The time-0 entry ran during the load: the ship exists before the first pass.
    ASSERT_NE(gLogic->player, nullptr);
    EXPECT_EQ(Count("TestShip.txt"), 1);
    game.Flush();
    EXPECT_EQ(Count("Marker.txt"), 0);
}

TEST_F(GameStateManagerTest, CursorVisibilityFollowsTheState)
{
    // Indexed by state number: the cursor shows in 0 and 7 to 9 and is hidden in 1 to 6.
    const bool visible[] = {true, false, false, false, false, false, false, true, true, true};
    for (int state = 0; state <= 9; ++state)
    {
        int changes = gSound->musicChanges;
        gStates->SetState(state);
        gStates->Update(0.0f);
        EXPECT_EQ(gLogic->cursorVisible, visible[state]) << state;
        // Menu and levels start their music; the screens keep what plays.
        EXPECT_EQ(gSound->musicChanges, changes + (state <= 5 ? 1 : 0)) << state;
        EXPECT_EQ(gScripting->levelScript->GetOwner()->name, StateLoader::StateFile(state));
    }
}

TEST_F(GameStateManagerTest, RestartingReadsTheLevelAgain)
{
    gStates->SetState(GameState::Level1);
    gEngine->Pass();
    EXPECT_EQ(Count("TestShip.txt"), 1);
    // Requesting the state that is already current must still cause a load.
    gStates->SetState(gStates->currentState);
    gEngine->Pass();
    EXPECT_EQ(Count("TestShip.txt"), 1);
    EXPECT_NE(gLogic->player, nullptr);
    // The reload starts the clock at 0 and the same pass adds one step of 0.016; a clock carried
    // over from the first load would stand at 0.032.
    EXPECT_NEAR(gScripting->levelScript->clock, 0.016, 1e-6);
}

TEST_F(GameStateManagerTest, LoadingAStateRereadsEditedArchetypes)
{
    gStates->SetState(GameState::Level1);
    gEngine->Pass();
    content.Write("TestShip.txt", TransformLine(0, 0, 0, 1) + BodyLine("Box", 30, 10, 100));
    // Creating from the edited file still gives the old width of 10, because the archetype was
    // cached by the first load. Only the next load reads the file again and gives the player 30.
    GameObject* cached = gFactory->Create("TestShip.txt");
    EXPECT_FLOAT_EQ(cached->Get<Body>(ComponentTypeId::Body)->width, 10.0f);
    gStates->SetState(gStates->currentState);
    gEngine->Pass();
    EXPECT_FLOAT_EQ(gLogic->player->width, 30.0f);
}

TEST_F(GameStateManagerTest, MissingStateFileAndCameraLeaveAStateThatRuns)
{
    std::filesystem::remove(content.dir / "Level4.txt");
    std::filesystem::remove(content.dir / "Camera.txt");
    gStates->SetState(4);
    gStates->Update(0.0f);
    EXPECT_EQ(gScripting->levelScript, nullptr);
    EXPECT_EQ(gGraphics->currentCamera, nullptr);
    // With neither a script nor a camera, the passes themselves are the test: they have to cope
    // with both pointers being null.
    for (int i = 0; i < 10; ++i)
        gEngine->Pass();
    EXPECT_EQ(gFactory->liveObjects.count, 0);
}

} // namespace
} // namespace Frame
