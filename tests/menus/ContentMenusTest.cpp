#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "graphics/ScreenText.h"
#include "graphics/Sprite.h"
#include "levels/GameStateManager.h"
#include "menus/BindingsTable.h"
#include "menus/HighScoreTable.h"
#include "menus/MainMenu.h"
#include "menus/MenuText.h"
#include "menus/PlayerSettings.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"
#include "platform/WindowsSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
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
        home = fs::temp_directory_path() /
               ("duskfold-content-menus-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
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
        std::error_code error;
        fs::remove_all(home, error);
    }
    void Key(int code)
    {
        platform.SetKey(code, true);
        gEngine->Pass();
        platform.SetKey(code, false);
        gEngine->Pass();
    }
    // Passes until the state is reached and the menus have settled on it; false on time-out.
    bool ReachState(int state, int limit = 400)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (gStates->currentState == state && !gStates->changePending && gStates->settled)
                return true;
            gEngine->Pass();
        }
        return false;
    }
    // Loses every life: each hit kills, the ship comes back a second later.
    bool Die()
    {
        for (int i = 0; i < 2000 && gStates->currentState != GameState::Dead; ++i)
        {
            if (gLogic->player)
                gLogic->DamagePlayer(1000.0f);
            gEngine->Pass();
        }
        return ReachState(GameState::Dead);
    }
    // Entries of the current list drawn as selected (full white).
    static int Lit(const std::vector<MenuEntry>& list)
    {
        int lit = 0;
        for (const MenuEntry& entry : list)
            lit += entry.sprite && entry.sprite.IsVisible() && entry.sprite->color[0] == 1.0f;
        return lit;
    }
    bool HasText(const std::string& text) const
    {
        for (const ScreenText::Entry& entry : gScreenText->pending)
            if (entry.text == text)
                return true;
        return false;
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
    // From the entry selected now (a menu opened again may keep its last choice).
    void PadTo(int index)
    {
        for (int i = 0; i < 20 && gMainMenu->current != index; ++i)
            Pad(gMainMenu->current < index ? PAD_DPAD_DOWN : PAD_DPAD_UP);
    }
    void ToFirstMenu()
    {
        gStates->SetState(GameState::MainMenu);
        gMainMenu->mode = MainMenu::FirstMenu;
        Passes(2);
    }

    HeadlessPlatform platform;
    fs::path previous, home;
    bool started = false;
};

TEST_F(ContentMenusTest, LevelSelectThenPauseResumeAndQuitToTheMenu)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    ASSERT_GE(menu.entries.size(), 2u);
    // Kept to check at the end that the same menu has been built again.
    size_t topEntries = menu.entries.size();
    for (const MenuEntry& entry : menu.entries)
        EXPECT_TRUE(entry.sprite.IsVisible());

    // The level list opens with its entry and takes the pad on the right.
    int select = -1;
    // The level list is recognised by its five children. The search stops at the first match.
    for (size_t i = 0; i < menu.entries.size() && select < 0; ++i)
        if (menu.entries[i].children.size() == 5)
            select = int(i);
    ASSERT_GE(select, 0);
    PadTo(select);
    ASSERT_EQ(menu.current, select);
    // Refers into the entries, which are emptied once the level starts, so it must not be used
    // after that.
    MenuEntry& levels = menu.entries[size_t(select)];
    EXPECT_TRUE(levels.children[4].sprite.IsVisible());
    // Right steps into the level list at its first child, and two downs move on to the third,
    // which starts Level3.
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
    // The pause menu has just opened, so counting from the first entry is right again.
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
    // menu is still valid here: the same MainMenu object stays in place and just its entries are
    // rebuilt.
    EXPECT_EQ(menu.entries.size(), topEntries);
    EXPECT_FALSE(gPhysics->paused);
}

TEST_F(ContentMenusTest, OptionsOpenFromTheMainMenuAndLeadBack)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    // One press on the Options entry opens the options screen itself.
    int options = EntryWith(menu.entries, MenuEntry::ToOptions);
    ASSERT_GE(options, 0);
    PadTo(options);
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

// The options screen shows every row's widgets at once, no row's images on another's, and
// whatever drives it (pointer on a panel button, on a slider, keys, pad) one thing is selected.
TEST_F(ContentMenusTest, OptionsShowEveryRowAndKeepOneSelection)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    PadTo(EntryWith(menu.entries, MenuEntry::ToOptions));
    Pad(PAD_A);
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::Options);
    ASSERT_TRUE(menu.allShown);

    struct Box
    {
        size_t row;
        float x, y, w, h;
    };
    std::vector<Box> boxes;
    auto add = [&boxes](size_t row, const MenuSprite& sprite)
    {
        if (sprite && sprite.IsVisible() && sprite.Width() > 1.0f)
            boxes.push_back({row, sprite.X(), sprite.Y(), sprite.Width(), sprite.Height()});
    };
    int sliders = 0, selectors = 0;
    for (size_t i = 0; i < menu.entries.size(); ++i)
    {
        MenuEntry& entry = menu.entries[i];
        add(i, entry.sprite);
        for (std::vector<MenuButton>* widgets : {&entry.sliders, &entry.selectors, &entry.buttons})
            for (MenuButton& widget : *widgets)
            {
                EXPECT_TRUE(widget.sprite.IsVisible() || widget.altSprite.IsVisible())
                    << "row " << i;
                add(i, widget.sprite);
                add(i, widget.altSprite);
                for (MenuButton& arrow : widget.arrows)
                {
                    EXPECT_TRUE(arrow.sprite.IsVisible()) << "row " << i;
                    add(i, arrow.sprite);
                }
            }
        sliders += int(entry.sliders.size());
        selectors += int(entry.selectors.size());
    }
    ASSERT_EQ(sliders, 2);
    ASSERT_EQ(selectors, 1);
    for (const Box& a : boxes)
    {
        EXPECT_TRUE(a.x - a.w / 2 >= -400.0f && a.x + a.w / 2 <= 400.0f &&
                    a.y - a.h / 2 >= -300.0f && a.y + a.h / 2 <= 300.0f)
            << "row " << a.row << " at " << a.x << "," << a.y;
        for (const Box& b : boxes)
        {
            const bool overlap = a.row < b.row && std::abs(a.x - b.x) * 2 < a.w + b.w &&
                                 std::abs(a.y - b.y) * 2 < a.h + b.h;
            EXPECT_FALSE(overlap) << "rows " << a.row << " and " << b.row << " overlap at " << a.x
                                  << "," << a.y << " and " << b.x << "," << b.y;
        }
    }
    // Every value is on screen in the same pass, not only the selected row's.
    int percentages = 0;
    for (const ScreenText::Entry& text : gScreenText->pending)
        percentages += !text.text.empty() && text.text.back() == '%';
    EXPECT_EQ(percentages, sliders);

    // Lit entries plus focused buttons: what the player sees as selected.
    auto selected = [&menu]()
    {
        int count = Lit(menu.entries);
        for (const MenuEntry& entry : menu.entries)
            for (const MenuButton& button : entry.buttons)
                count +=
                    button.focused && (button.sprite.IsVisible() || button.altSprite.IsVisible());
        return count;
    };
    auto pointAt = [this](const MenuSprite& sprite)
    {
        platform.SetMouse(sprite.X() + 400.0f + 1.0f, 300.0f - sprite.Y());
        gEngine->Pass();
        platform.SetMouse(sprite.X() + 400.0f, 300.0f - sprite.Y());
        gEngine->Pass();
    };
    EXPECT_EQ(selected(), 1);
    int display = -1, effects = -1;
    for (size_t i = 0; i < menu.entries.size(); ++i)
    {
        if (!menu.entries[i].buttons.empty())
            display = int(i);
        for (const MenuButton& slider : menu.entries[i].sliders)
            if (slider.isEffects)
                effects = int(i);
    }
    ASSERT_GE(display, 0);
    ASSERT_GE(effects, 0);
    MenuButton& last = menu.entries[size_t(display)].buttons.back();
    pointAt(last.sprite);
    EXPECT_TRUE(last.focused);
    EXPECT_EQ(Lit(menu.entries), 0);
    EXPECT_EQ(selected(), 1) << "pointer on a panel button";

    // The pointer on another row's slider takes the selection back to that row.
    MenuButton& slider = menu.entries[size_t(effects)].sliders.front();
    pointAt(slider.arrows.back().sprite);
    EXPECT_EQ(menu.current, effects);
    EXPECT_FALSE(last.focused);
    EXPECT_EQ(selected(), 1) << "pointer on a slider";

    // Keys and pad from there, into the panel and out again.
    platform.SetMouse(799.0f, 599.0f);
    gEngine->Pass();
    while (menu.current > display)
    {
        Key(DIK_UP);
        EXPECT_EQ(selected(), 1) << "key up";
    }
    Key(DIK_RETURN);
    EXPECT_TRUE(menu.entries[size_t(display)].buttons.front().focused);
    EXPECT_EQ(selected(), 1) << "panel by Return";
    Pad(PAD_DPAD_DOWN);
    EXPECT_EQ(selected(), 1) << "pad down in the panel";
    Key(DIK_ESCAPE);
    EXPECT_EQ(selected(), 1) << "out of the panel";
    Pad(PAD_DPAD_DOWN);
    EXPECT_EQ(menu.current, display + 1);
    EXPECT_EQ(selected(), 1) << "pad down in the list";
}

TEST_F(ContentMenusTest, KeyboardAloneReachesEveryEntryWithOneSelection)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    const size_t count = menu.entries.size();
    ASSERT_GE(count, 5u);
    for (size_t i = 0; i < count; ++i)
    {
        EXPECT_EQ(menu.current, int(i));
        EXPECT_EQ(Lit(menu.entries), 1) << "entry " << i;
        Key(DIK_DOWN);
    }
    for (size_t i = 0; i < count; ++i)
        Key(DIK_UP);
    EXPECT_EQ(menu.current, 0);

    // Options by Return, changed by the arrows, left by Escape, and kept in the settings file.
    PlayerSettings settings;
    settings.LoadAndApply((home / "config" / "duskfold" / "settings.txt").string());
    PadTo(EntryWith(menu.entries, MenuEntry::ToOptions));
    Key(DIK_RETURN);
    ASSERT_TRUE(ReachState(GameState::MainMenu));
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::Options);
    EXPECT_EQ(Lit(menu.entries), 1);
    int effects = -1;
    for (size_t i = 0; i < menu.entries.size(); ++i)
        for (const MenuButton& slider : menu.entries[i].sliders)
            if (slider.isEffects)
                effects = int(i);
    ASSERT_GE(effects, 0);
    PadTo(effects);
    EXPECT_EQ(Lit(menu.entries), 1);
    const int before = gSound->GetEffectsVolume();
    Key(DIK_RIGHT);
    EXPECT_GT(gSound->GetEffectsVolume(), before);
    const int chosen = gSound->GetEffectsVolume();
    Key(DIK_ESCAPE);
    ASSERT_TRUE(ReachState(GameState::MainMenu));
    Passes(2);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);
    std::ifstream file(home / "config" / "duskfold" / "settings.txt");
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("volume.effects " + std::to_string(chosen) + "\n"), std::string::npos)
        << text;
}

TEST_F(ContentMenusTest, ACampaignBanksItsScoreAndANameEntersTheTable)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    ASSERT_EQ(EntryWith(menu.entries, MenuEntry::StartGame), 0);
    Key(DIK_RETURN);
    ASSERT_TRUE(ReachState(GameState::Level1));
    ASSERT_NE(gLogic->Ship(), nullptr);
    gLogic->Ship()->timer = 60000.0f;
    gEngine->Pass();
    ASSERT_TRUE(Die());
    Passes(2);
    const int total = menu.career.RunTotal();
    EXPECT_GE(total, 60000);
    EXPECT_TRUE(HasText("LEVEL SCORE  " + std::to_string(menu.career.levelScore)));
    EXPECT_TRUE(HasText("RUN TOTAL  " + std::to_string(total)));
    // The lines sit under the screen's buttons, where the pictures above them leave room.
    float lowest = 300.0f;
    for (GameObject* object = gFactory->liveObjects.first; object; object = object->newer)
        if (object->GetComponent(ComponentTypeId::PauseButton))
            if (const Sprite* sprite = object->Get<Sprite>(ComponentTypeId::Sprite))
                if (const Transform* at = object->Get<Transform>(ComponentTypeId::Transform))
                    lowest = std::min(lowest, at->position.y - sprite->size.y / 2.0f);
    ASSERT_LT(lowest, 0.0f) << "no end-screen buttons";
    int left = 0, buttonsBottom = 0;
    MenuText::ToPixels(0.0f, lowest, left, buttonsBottom);
    int scoreLines = 0;
    for (const ScreenText::Entry& line : gScreenText->pending)
    {
        if (line.text.rfind("LEVEL SCORE", 0) != 0 && line.text.rfind("RUN TOTAL", 0) != 0)
            continue;
        ++scoreLines;
        EXPECT_GT(line.top, buttonsBottom) << line.text;
    }
    EXPECT_EQ(scoreLines, 2);

    // Exit from the death screen ends the run; the total beats the shipped table's best.
    Key(DIK_DOWN);
    Key(DIK_RETURN);
    ASSERT_TRUE(ReachState(GameState::MainMenu));
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::EnterName);
    for (int key : {DIK_A, DIK_C, DIK_E, DIK_BACK, DIK_E})
        Key(key);
    EXPECT_TRUE(HasText("ACE_"));
    Key(DIK_RETURN);
    Passes(2);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);

    HighScoreTable saved;
    ASSERT_TRUE(saved.Load((home / "data" / "duskfold" / "HighScores.txt").string()));
    ASSERT_EQ(saved.names.size(), HighScoreTable::maxRows);
    EXPECT_EQ(saved.names[0], "ACE");
    EXPECT_EQ(saved.scores[0], total);
    EXPECT_EQ(saved.names[1], "Vesna") << "the shipped table's rows follow";

    // The main menu opens on the High Scores entry, showing the player's own table.
    ASSERT_FALSE(menu.entries[size_t(menu.current)].highScores.empty());
    EXPECT_TRUE(HasText("ACE"));
    EXPECT_TRUE(HasText(std::to_string(total)));
}

TEST_F(ContentMenusTest, LevelSelectRunsArePracticeAndStayOutOfTheTable)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    int levels = -1;
    for (size_t i = 0; i < menu.entries.size(); ++i)
        if (!menu.entries[i].children.empty())
            levels = int(i);
    ASSERT_GE(levels, 0);
    PadTo(levels);
    Key(DIK_RIGHT);
    Key(DIK_RETURN);
    ASSERT_TRUE(ReachState(GameState::Level1));
    gLogic->Ship()->timer = 90000.0f;
    gEngine->Pass();
    ASSERT_TRUE(Die());
    Passes(2);
    EXPECT_TRUE(HasText("PRACTICE RUN: NOT FOR THE HIGH SCORES"));
    Key(DIK_DOWN);
    Key(DIK_RETURN);
    ASSERT_TRUE(ReachState(GameState::MainMenu));
    Passes(2);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);
    EXPECT_FALSE(fs::exists(home / "data" / "duskfold" / "HighScores.txt"));
}

TEST_F(ContentMenusTest, ThePadPicksANameLetterByLetter)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    menu.nameEntry.Start(123456);
    menu.mode = MainMenu::EnterName;
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::EnterName);
    // Right adds an A, up and down change the last letter (wrapping), left takes one back.
    for (uint16_t pad : {PAD_DPAD_RIGHT, PAD_DPAD_UP, PAD_DPAD_UP, PAD_DPAD_RIGHT, PAD_DPAD_DOWN,
                         PAD_DPAD_RIGHT, PAD_DPAD_LEFT})
        Pad(pad);
    EXPECT_EQ(menu.nameEntry.name, "C9");
    Pad(PAD_A);
    Passes(2);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);
    HighScoreTable saved;
    ASSERT_TRUE(saved.Load((home / "data" / "duskfold" / "HighScores.txt").string()));
    EXPECT_EQ(saved.names[0], "C9");
    EXPECT_EQ(saved.scores[0], 123456);

    // B skips: nothing more is written.
    menu.nameEntry.Start(999999);
    menu.mode = MainMenu::EnterName;
    Passes(2);
    Pad(PAD_DPAD_RIGHT);
    Pad(PAD_B);
    Passes(2);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);
    HighScoreTable again;
    again.Load((home / "data" / "duskfold" / "HighScores.txt").string());
    EXPECT_EQ(again.scores[0], 123456);
}

TEST_F(ContentMenusTest, ControlsScreenRebindsSwapsAndKeepsWhatWasChosen)
{
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    const fs::path file = home / "config" / "duskfold" / "settings.txt";
    PlayerSettings settings;
    settings.LoadAndApply(file.string());
    PadTo(EntryWith(menu.entries, MenuEntry::ToOptions));
    Key(DIK_RETURN);
    ASSERT_TRUE(ReachState(GameState::MainMenu));
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::Options);
    const int controls = EntryWith(menu.entries, MenuEntry::ToControls);
    ASSERT_GE(controls, 0);
    PadTo(controls);
    Key(DIK_RETURN);
    Passes(1);
    ASSERT_EQ(menu.currentMode, MainMenu::Controls);
    EXPECT_FALSE(menu.decorations.empty()); // the panel behind the text
    EXPECT_TRUE(HasText("CONTROLS"));
    EXPECT_TRUE(HasText("> MOVE UP"));

    // Fire's first slot takes F; then X, the bomb's, which swaps.
    const KeyBindings& bindings = gInput->bindings;
    for (int i = 0; i < int(ControlAction::Fire); ++i)
        Key(DIK_DOWN);
    EXPECT_TRUE(HasText("> FIRE"));
    Key(DIK_RETURN);
    EXPECT_TRUE(menu.controls.capturing);
    Key(DIK_F);
    EXPECT_FALSE(menu.controls.capturing);
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "F C COMMA");
    Key(DIK_RETURN);
    Key(DIK_X);
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "X C COMMA");
    EXPECT_EQ(bindings.KeysText(ControlAction::Bomb), "F SLASH");
    EXPECT_NE(menu.controls.message.find("SWAPPED: BOMB NOW F SLASH"), std::string::npos)
        << menu.controls.message;
    // The menus' own keys are refused and Escape cancels.
    Key(DIK_RETURN);
    Key(DIK_RETURN);
    EXPECT_TRUE(menu.controls.capturing);
    Key(DIK_ESCAPE);
    EXPECT_FALSE(menu.controls.capturing);
    EXPECT_EQ(menu.currentMode, MainMenu::Controls);
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "X C COMMA");

    // The pad column takes a button.
    for (int i = 0; i < 3; ++i)
        Key(DIK_RIGHT);
    EXPECT_EQ(menu.controls.column, ControlsScreen::PadColumn);
    Key(DIK_RETURN);
    Pad(PAD_LEFT_SHOULDER);
    EXPECT_EQ(bindings.Of(ControlAction::Fire).pad, PAD_LEFT_SHOULDER);

    // Display aids and speed change with Return and the arrows.
    while (menu.controls.row != ControlsScreen::HitboxRow)
        Key(DIK_DOWN);
    Key(DIK_RETURN);
    EXPECT_TRUE(gGraphics->showHitbox);
    Key(DIK_DOWN);
    Key(DIK_RIGHT);
    EXPECT_TRUE(gGraphics->reducedFlashing);
    Key(DIK_DOWN);
    Key(DIK_RIGHT);
    EXPECT_EQ(gWindows->gameSpeed, 75);

    // Escape leaves for the options and the file keeps it all.
    Key(DIK_ESCAPE);
    Passes(2);
    EXPECT_EQ(menu.currentMode, MainMenu::Options);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* line :
         {"bind.fire X C COMMA\n", "bind.bomb F SLASH\n", "pad.fire LB\n", "access.hitbox 1\n",
          "access.reducedflashing 1\n", "access.speed 75\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;

    // Back in, the reset row gives the defaults back.
    PadTo(controls);
    Key(DIK_RETURN);
    Passes(1);
    ASSERT_EQ(menu.currentMode, MainMenu::Controls);
    Key(DIK_UP);
    Key(DIK_UP);
    EXPECT_EQ(menu.controls.row, ControlsScreen::ResetRow);
    Key(DIK_RETURN);
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "SPACE C COMMA");
    EXPECT_EQ(bindings.Of(ControlAction::Fire).pad, PAD_A);

    // Still at 75%: Start Game is a practice run, kept out of the high scores.
    Key(DIK_ESCAPE);
    Passes(2);
    Key(DIK_ESCAPE);
    ASSERT_TRUE(ReachState(GameState::MainMenu));
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::FirstMenu);
    PadTo(EntryWith(menu.entries, MenuEntry::StartGame));
    Key(DIK_RETURN);
    EXPECT_EQ(menu.career.kind, Career::Kind::Practice);
    gWindows->SetGameSpeed(100);
}

TEST_F(ContentMenusTest, HowToPlayAndThePauseSheetShowTheBindingsInUse)
{
    // As shipped, the baked tables are true: no plate, no text over them.
    EXPECT_FALSE(BindingsTable::Changed(gInput->bindings));
    ToFirstMenu();
    MainMenu& menu = *gMainMenu;
    Passes(2);
    EXPECT_FALSE(menu.tablePlate.IsVisible());
    EXPECT_FALSE(HasText("SPACE C ,"));

    // Fire on F: How to Play (shown with START GAME) covers its table and writes the rows.
    gInput->bindings.BindKey(ControlAction::Fire, 0, DIK_F);
    ASSERT_TRUE(BindingsTable::Changed(gInput->bindings));
    const std::vector<BindingsTable::Row> rows = BindingsTable::Rows(gInput->bindings);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (BindingsTable::Row{"MOVE", "WASD/ARROWS", "LEFT STICK"}));
    EXPECT_EQ(rows[1], (BindingsTable::Row{"FIRE", "F C ,", "A / RT"}));
    Passes(2);
    ASSERT_TRUE(menu.tablePlate.IsVisible());
    EXPECT_TRUE(HasText("F C ,"));
    EXPECT_TRUE(HasText("WASD/ARROWS"));
    // Over the table of the image, in front of it.
    EXPECT_NEAR(menu.tablePlate.X(), 140.0f, 1.0f);
    EXPECT_LT(menu.tablePlate->depth, -1.0f);

    // The pause sheet in a level does the same.
    Key(DIK_RETURN);
    ASSERT_TRUE(ReachState(GameState::Level1));
    Passes(2);
    Key(DIK_ESCAPE);
    Passes(2);
    ASSERT_EQ(menu.currentMode, MainMenu::Pause);
    EXPECT_TRUE(menu.tablePlate.IsVisible());
    EXPECT_TRUE(HasText("F C ,"));
    EXPECT_NEAR(menu.tablePlate.Y(), -170.0f, 2.0f); // the table sits low in the sheet
}

} // namespace
} // namespace Frame
