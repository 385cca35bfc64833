/*
 * Starts the engine on a headless platform, feeds it window events, and checks what one engine
 * pass makes of them. An event is queued on the platform, gEngine->Pass() pumps it, and the result
 * is read from the engine's globals, the platform's own fields or the list of broadcast messages.
 * The fixture starts and shuts down the engine around each test, so changes to the globals do not
 * carry over.
 */
#include "engine/Engine.h"
#include "app/GameSetup.h"
#include "engine/Message.h"
#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "physics/Physics.h"
#include "platform/KeyCodes.h"
#include "platform/WindowEvent.h"
#include "platform/WindowsSystem.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace Frame
{
namespace
{

namespace fs = std::filesystem;

// The whole engine on the headless platform, in an empty content folder.
struct GameFixture : ::testing::Test
{
    // The process id in the folder name keeps test programs running at the same time apart. The
    // working directory changes before Start, so relative paths used during start-up resolve
    // inside the empty folder.
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("duskfold-window-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        previous = fs::current_path();
        fs::current_path(dir);
        ASSERT_TRUE(GameSetup::Start(&platform, &platform));
        // The observer is a plain function without captures, so the fixture reaches it through the
        // context pointer. It is set after Start, so messages broadcast during start-up are not
        // recorded.
        gEngine->broadcastObserver = [](const Message* m, void* self) {
            static_cast<GameFixture*>(self)->broadcasts.push_back(m->id);
        };
        gEngine->broadcastObserverContext = this;
    }
    // Shutdown runs while the folder and the platform still exist. The old working directory comes
    // back before the folder is deleted, because some systems refuse to remove a directory in use.
    void TearDown() override
    {
        GameSetup::Shutdown();
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    int Quits() const
    {
        int n = 0;
        for (int id : broadcasts)
            n += id == MessageId::Quit;
        return n;
    }

    fs::path dir, previous;
    HeadlessPlatform platform;
    std::vector<int> broadcasts;
};

TEST_F(GameFixture, AltF4QuitsThroughThePumpOnce)
{
    // A pass without events must leave the engine running, so the stop below can be put down to
    // the key press.
    gEngine->Pass();
    EXPECT_TRUE(gEngine->running);
    platform.PressAltF4();
    gEngine->Pass();
    EXPECT_FALSE(gEngine->running);
    EXPECT_EQ(Quits(), 1);
}

TEST_F(GameFixture, OtherSystemKeysAreSwallowed)
{
    WindowEvent altAlone;
    altAlone.type = WindowEvent::SysKeyDown;
    altAlone.key = DIK_LMENU;
    altAlone.alt = true;
    // Windows reports F10 as a system key even without Alt, so this copy clears the alt flag.
    WindowEvent f10 = altAlone;
    f10.key = DIK_F10;
    f10.alt = false;
    platform.Queue(altAlone);
    platform.Queue(f10);
    gEngine->Pass();
    EXPECT_TRUE(gEngine->running);
    EXPECT_EQ(Quits(), 0);
}

TEST_F(GameFixture, ClosingTheWindowQuits)
{
    platform.PressClose();
    gEngine->Pass();
    EXPECT_FALSE(gEngine->running);
    EXPECT_EQ(Quits(), 1);
}

TEST_F(GameFixture, FocusLossPausesAndRegainResumes)
{
    platform.SetFocus(false);
    gEngine->Pass();
    EXPECT_TRUE(gPhysics->paused);
    EXPECT_TRUE(gLogic->focusPaused);
    platform.SetFocus(true);
    gEngine->Pass();
    EXPECT_FALSE(gPhysics->paused);
    EXPECT_FALSE(gLogic->focusPaused);
}

// focusPaused stays false when the game was paused beforehand, and that is how regaining focus
// knows to leave the pause alone.
TEST_F(GameFixture, PauseThatWasAlreadyOnSurvivesAFocusRoundTrip)
{
    gPhysics->paused = true; // the pause menu is open
    platform.SetFocus(false);
    gEngine->Pass();
    EXPECT_FALSE(gLogic->focusPaused);
    platform.SetFocus(true);
    gEngine->Pass();
    EXPECT_TRUE(gPhysics->paused);
}

TEST_F(GameFixture, CursorFollowsTheGameLogicFlag)
{
    gLogic->cursorVisible = false;
    gEngine->Pass();
    EXPECT_FALSE(platform.cursorVisible);
    gLogic->cursorVisible = true;
    gEngine->Pass();
    EXPECT_TRUE(platform.cursorVisible);
}

TEST_F(GameFixture, ResolutionChangeResizesTheWindowOnlyWhenWindowed)
{
    // In full screen only the graphics size changes, to 1024, and the window keeps its 800. Once
    // windowed, both follow.
    gGraphics->fullScreen = true;
    gWindows->SetResolution(1024, 768);
    EXPECT_EQ(platform.width, 800);
    EXPECT_FLOAT_EQ(gWindows->width, 800.0f);
    EXPECT_EQ(gGraphics->width, 1024);
    gGraphics->fullScreen = false;
    gWindows->SetResolution(640, 480);
    EXPECT_EQ(platform.width, 640);
    EXPECT_FLOAT_EQ(gWindows->height, 480.0f);
    EXPECT_EQ(gGraphics->width, 640);
}

TEST_F(GameFixture, EngineHoldsTheElevenSystemsInOrder)
{
    std::vector<std::string> names;
    for (ISystem* s : gEngine->systems)
        names.push_back(s->GetName());
    // Comparing whole vectors checks the order and the count together, so a system added or moved
    // must be changed here too.
    EXPECT_EQ(names, (std::vector<std::string>{"GameStateManager", "Windows", "Factory",
                                               "Graphics", "Scripting", "Physics",
                                               "SoundManager", "Input", "GameLogic", "MainMenu",
                                               "ParticleSystem"}));
    EXPECT_TRUE(platform.shown);
    EXPECT_EQ(platform.title, "Duskfold");
}

} // namespace
} // namespace Frame
