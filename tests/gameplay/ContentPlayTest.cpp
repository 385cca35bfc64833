/*
 * Plays short scenes with the real content files on the headless platform. SetUp fills a temporary
 * folder with links to the content and a small timeline, makes it the working directory, starts
 * the engine and runs one pass to enter the level. Tests then hold keys, run passes and look at
 * the player's body, the engine's globals and the event codes gathered by the observer.
 */
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "app/GameSetup.h"
#include "gameplay/GameLogic.h"
#include "physics/PowerUp.h"
#include "levels/GameStateManager.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "platform/KeyCodes.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Frame
{
namespace
{

namespace fs = std::filesystem;

// The shipped archetypes, with a level timeline of our own: the ship and one fighter ahead.
struct ContentPlay : ::testing::Test
{
    void SetUp() override
    {
        const fs::path content = fs::path(DUSKFOLD_SOURCE_DIR) / "content";
        // TearDown runs even after a skip or a failed start, which is why it checks started and
        // both paths.
        if (!fs::exists(content / "TestShip.txt") || !fs::exists(content / "Level1.txt"))
            GTEST_SKIP() << "no content";
        dir = fs::temp_directory_path() / ("duskfold-content-play-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The timeline is not linked, because writing through a link would overwrite the one in
        // the source folder.
        for (const auto& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "Level1Timeline.xml")
                fs::create_symlink(entry.path(), dir / entry.path().filename());
        std::ofstream(dir / "Level1Timeline.xml")
            << "<?xml version=\"1.0\"?>\n<Level>\n  <_0>\n    <Count>0</Count>\n"
               "    <Condition>Yes</Condition>\n    <_0>\n      <Done>No</Done>\n"
               "      <Spawn>\n        <PlayerShip>\n        </PlayerShip>\n"
               "        <Fighter>\n          <PX>0</PX>\n          <PY>150</PY>\n"
               "        </Fighter>\n      </Spawn>\n    </_0>\n  </_0>\n</Level>\n";
        previous = fs::current_path();
        fs::current_path(dir);
        ASSERT_TRUE(GameSetup::Start(&platform, &platform));
        started = true;
        // The lambda captures nothing, so it can serve as a plain function pointer; the fixture
        // comes in through the context set below.
        gEngine->broadcastObserver = [](const Message* m, void* self)
        {
            if (m->id == MessageId::Event)
                static_cast<ContentPlay*>(self)->events.push_back(
                    static_cast<const EventMessage*>(m)->code);
        };
        gEngine->broadcastObserverContext = this;
        // The change of state is carried out by the pass that follows, after which the ship
        // exists.
        gStates->SetState(GameState::Level1);
        gEngine->Pass();
    }
    void TearDown() override
    {
        if (started)
        {
            // The objects go while the engine still stands; the zero step lets the factory finish
            // without moving time on.
            gFactory->DestroyAll();
            gFactory->Update(0.0f);
            GameSetup::Shutdown();
        }
        // The process steps out of the folder before it is deleted. remove_all takes away the
        // links, not the files they point to.
        if (!previous.empty())
            fs::current_path(previous);
        if (!dir.empty())
            fs::remove_all(dir);
    }
    void Run(int passes)
    {
        for (int i = 0; i < passes; ++i)
            gEngine->Pass();
    }
    int Count(int code) const { return int(std::count(events.begin(), events.end(), code)); }
    // Returns the first live body whose object carries this archetype file name, or null. Objects
    // that have left the Live list are passed over, even if their body is still in the physics
    // list.
    static Body* Find(const char* name)
    {
        for (Body* b = gPhysics->mainList.first; b; b = b->nextBody)
            if (b->owner->name == name && b->owner->list == GameObjectFactory::Live)
                return b;
        return nullptr;
    }

    fs::path dir, previous;
    HeadlessPlatform platform;
    bool started = false;
    std::vector<int> events;
};

TEST_F(ContentPlay, ShipShootsDownAFighterAndScores)
{
    Body* ship = gLogic->player;
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->powerUp, nullptr);
    ASSERT_NE(Find("Fighter.txt"), nullptr);
    platform.SetKey(DIK_SPACE, true);
    Run(240);
    EXPECT_GT(Count(EventCode::PlayerFired), 3);
    EXPECT_GT(Count(EventCode::Explosion), 0);
    EXPECT_GT(ship->timer, 0.0f);
}

TEST_F(ContentPlay, MiniWormholeCarriesTheShipAcross)
{
    Body* ship = gLogic->player;
    ASSERT_NE(ship, nullptr);
    const int side = ship->transform->side;
    Run(70); // past the ship's first wormhole cooldown
    platform.SetKey(DIK_M, true);
    int passes = 0;
    // A timer below zero means no crossing is under way. The limit of 10 passes keeps a failure
    // from looping for ever.
    while (gLogic->shiftEffectTimer < 0.0f && passes < 10)
    {
        gEngine->Pass();
        ++passes;
    }
    ASSERT_GE(gLogic->shiftEffectTimer, 0.0f);
    // During the crossing a pass is a quarter as long, 0.004 instead of 0.016, and parkedPlayer
    // holds the ship.
    EXPECT_FLOAT_EQ(gEngine->dt, 0.004f);
    EXPECT_EQ(gLogic->parkedPlayer, ship);
    platform.SetKey(DIK_M, false);
    Run(30);
    EXPECT_EQ(gLogic->player, ship);
    EXPECT_NE(ship->transform->side, side);
    EXPECT_FLOAT_EQ(gEngine->dt, 0.016f);
    EXPECT_EQ(ship->powerUp->miniWormhole, nullptr);
}

TEST_F(ContentPlay, EscapePausesTheLevel)
{
    ASSERT_NE(gLogic->player, nullptr);
    Run(20);
    platform.SetKey(DIK_ESCAPE, true);
    gEngine->Pass();
    platform.SetKey(DIK_ESCAPE, false);
    EXPECT_TRUE(gPhysics->paused);
    const Vector2 at = gLogic->player->transform->position;
    // The engine keeps making passes with D held, but a paused ship must not move sideways.
    platform.SetKey(DIK_D, true);
    Run(20);
    EXPECT_FLOAT_EQ(gLogic->player->transform->position.x, at.x);
}

} // namespace
} // namespace Frame
