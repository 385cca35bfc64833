#include "engine/Engine.h"
#include "app/GameSetup.h"
#include "levels/GameStateManager.h"
#include "menus/MainMenu.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Frame
{
namespace
{

namespace fs = std::filesystem;

// The game's own menu files, played through with the pad: main menu, level select, the pause
// menu in a level, back to the main menu, and the options.
struct ContentMenusTest : ::testing::Test
{
    void SetUp() override
    {
        const char* other = std::getenv("DUSKFOLD_TEST_CONTENT");
        fs::path content = other ? fs::path(other) : fs::path(DUSKFOLD_SOURCE_DIR) / "content";
        if (!fs::exists(content / "FirstMenu.txt"))
            GTEST_SKIP() << "no menu files in " << content;
        previous = fs::current_path();
        fs::current_path(content);
        ASSERT_TRUE(GameSetup::Start(&platform, &platform));
        started = true;
        platform.SetPadConnected(true);
        // Out of the way of every menu image.
        platform.SetMouse(799.0f, 599.0f);
    }
    void TearDown() override
    {
        if (started)
        {
            gFactory->DestroyAll();
            gFactory->Update(0.0f);
            GameSetup::Shutdown();
        }
        if (!previous.empty())
            fs::current_path(previous);
    }
    void Pad(uint16_t mask)
    {
        platform.SetPadButton(mask, true);
        gEngine->Pass();
        platform.SetPadButton(mask, false);
        gEngine->Pass();
    }
    void Passes(int n)
    {
        for (int i = 0; i < n; ++i)
            gEngine->Pass();
    }
    // Index of the first entry that does `action`, -1 when none does.
    static int EntryWith(const std::vector<MenuEntry>& list, int action)
    {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].action == action)
                return int(i);
        return -1;
    }
    void PadTo(int index)
    {
        for (int i = 0; i < index; ++i)
            Pad(PAD_DPAD_DOWN);
    }
    void ToFirstMenu()
    {
        gStates->SetState(GameState::MainMenu);
        gMainMenu->mode = MainMenu::FirstMenu;
        Passes(2);
    }

    HeadlessPlatform platform;
    fs::path previous;
    bool started = false;
};

TEST_F(ContentMenusTest, LevelSelectThenPauseResumeAndQuitToTheMenu)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    ASSERT_GE(menu.entries.size(), 2u);
    size_t topEntries = menu.entries.size();
    for (const MenuEntry& entry : menu.entries)
        EXPECT_TRUE(entry.sprite.IsVisible());

    // The level list opens with its entry and takes the pad on the right.
    int select = -1;
    for (size_t i = 0; i < menu.entries.size() && select < 0; ++i)
        if (menu.entries[i].children.size() == 5)
            select = int(i);
    ASSERT_GE(select, 0);
    PadTo(select);
    ASSERT_EQ(menu.current, select);
    MenuEntry& levels = menu.entries[size_t(select)];
    EXPECT_TRUE(levels.children[4].sprite.IsVisible());
    Pad(PAD_DPAD_RIGHT);
    Pad(PAD_DPAD_DOWN);
    Pad(PAD_DPAD_DOWN);
    Pad(PAD_A);
    EXPECT_EQ(gStates->currentState, GameState::Level3);
    Passes(3);
    EXPECT_EQ(menu.currentMode, MainMenu::None);
    EXPECT_TRUE(menu.entries.empty());

    // Escape in the level brings up the pause menu; its first entry resumes.
    platform.SetKey(DIK_ESCAPE, true);
    gEngine->Pass();
    platform.SetKey(DIK_ESCAPE, false);
    gEngine->Pass();
    ASSERT_EQ(menu.currentMode, MainMenu::Pause);
    EXPECT_TRUE(gPhysics->paused);
    int resume = EntryWith(menu.entries, MenuEntry::Resume);
    ASSERT_GE(resume, 0);
    PadTo(resume);
    Pad(PAD_A);
    gEngine->Pass();
    EXPECT_EQ(menu.currentMode, MainMenu::None);
    EXPECT_FALSE(gPhysics->paused);
    EXPECT_EQ(gStates->currentState, GameState::Level3);

    // Paused again, the last entry leaves for the main menu.
    Passes(20);
    platform.SetKey(DIK_ESCAPE, true);
    gEngine->Pass();
    platform.SetKey(DIK_ESCAPE, false);
    gEngine->Pass();
    ASSERT_EQ(menu.currentMode, MainMenu::Pause);
    int quit = EntryWith(menu.entries, MenuEntry::ToMainMenu);
    ASSERT_GE(quit, 0);
    PadTo(quit);
    Pad(PAD_A);
    Passes(2);
    EXPECT_EQ(gStates->currentState, GameState::MainMenu);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);
    EXPECT_EQ(menu.entries.size(), topEntries);
    EXPECT_FALSE(gPhysics->paused);
}

TEST_F(ContentMenusTest, OptionsOpenFromTheMainMenuAndLeadBack)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    // The entry whose buttons lead to the options.
    int options = -1;
    for (size_t i = 0; i < menu.entries.size(); ++i)
        for (const MenuButton& button : menu.entries[i].buttons)
            if (button.type == MenuButton::ToOptions && options < 0)
                options = int(i);
    ASSERT_GE(options, 0);
    PadTo(options);
    Pad(PAD_A);
    ASSERT_TRUE(menu.entries[size_t(options)].buttons[0].focused);
    Pad(PAD_A);
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::Options);
    ASSERT_FALSE(menu.entries.empty());
    bool selector = false, sliders = false;
    for (const MenuEntry& entry : menu.entries)
    {
        selector = selector || !entry.selectors.empty();
        sliders = sliders || !entry.sliders.empty();
    }
    EXPECT_TRUE(selector);
    EXPECT_TRUE(sliders);
    EXPECT_FALSE(menu.decorations.empty());

    int back = EntryWith(menu.entries, MenuEntry::ToMainMenu);
    ASSERT_GE(back, 0);
    PadTo(back);
    Pad(PAD_A);
    Passes(2);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);
}

} // namespace
} // namespace Frame
