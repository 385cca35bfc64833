/*
 * Checks the screen flow, the score text and the pause menu, driven by simulated keys, mouse and
 * pad. SetUp writes small state files and a menu with three buttons; Load, Tap and Click then step
 * engine passes so that input is seen first as pressed and then as released. Some tests set
 * currentState directly instead of loading, which puts the menu in a given screen without a load
 * that would clear it away.
 */
#include "GameplayFixture.h"

#include "engine/EventCode.h"
#include "gameplay/PauseButton.h"
#include "gameplay/PauseMenu.h"
#include "graphics/ScreenText.h"
#include "menus/MainMenu.h"
#include "platform/KeyCodes.h"

#include <cstdio>

namespace Frame
{
namespace
{

struct Logic : GameplayFixture
{
    void SetUp() override
    {
        GameplayFixture::SetUp();
        for (const char* state : {"Intro.txt", "StartScreen.txt", "Menu.txt", "Dead.txt",
                                  "WinScreen.txt", "Level1.txt", "Level2.txt", "Level4.txt"})
            Write(state, "Script none.xml\n");
        // Three buttons down the middle of the screen, 100 by 40 each.
        for (int i = 0; i < 3; ++i)
            Write("Button" + std::to_string(i) + ".txt",
                  "Transform 0 " + std::to_string(100 - 100 * i) + " 0 2\n" +
                      "Sprite Assets/button.png 0 0 0 100 40 1 1 1 1\nPauseButton 100 40\n");
        Write("Pause.txt", "Transform 0 0 0 2\nPauseMenu 2 Button Button0.txt Button "
                           "Button1.txt Button Button2.txt End\n"
                           "Sprite Assets/pause.png 0 0 0 300 300 1 1 1 1\n");
    }

    void Load(int state)
    {
        // SetState asks for the change and the pass loads it. A failed assertion below leaves this
        // helper, not the test that called it.
        gStates->SetState(state);
        gEngine->Pass();
        ASSERT_EQ(gStates->currentState, state);
    }

    void Tap(int key)
    {
        // The second pass shows the key as up, so the next Tap counts as a fresh press.
        platform.SetKey(key, true);
        gEngine->Pass();
        platform.SetKey(key, false);
        gEngine->Pass();
    }

    // Moves the cursor to a game position and clicks there (a click counts on release).
    void Click(float x, float y)
    {
        // Game coordinates start at the centre of an 800 by 600 window with y upwards, so Click(0,
        // -100) puts the mouse at (400, 400).
        platform.SetMouse(400.0f + x, 300.0f - y);
        platform.SetMouseButton(0, true);
        gEngine->Pass();
        platform.SetMouseButton(0, false);
        gEngine->Pass();
    }

    PauseMenu* OpenMenu()
    {
        gFactory->Create("Pause.txt");
        return gLogic->pauseMenu;
    }
};

TEST_F(Logic, OneKeyPressMovesOneScreen)
{
    Load(GameState::Intro);
    Tap(DIK_SPACE);
    EXPECT_EQ(gStates->currentState, GameState::StartScreen);
    Tap(DIK_RETURN);
    EXPECT_EQ(gStates->currentState, GameState::MainMenu);
    EXPECT_EQ(gMainMenu->mode, 1);
}

TEST_F(Logic, PadAdvancesTheScreens)
{
    Load(GameState::Intro);
    platform.SetPadConnected(true);
    gEngine->Pass();
    platform.SetPadButton(PAD_START, true);
    gEngine->Pass();
    EXPECT_EQ(gStates->currentState, GameState::StartScreen);
}

TEST_F(Logic, ClickOnTheIntroWaitsForItsClock)
{
    Load(GameState::Intro);
    Click(0, 0); // the intro has run for about 0.03 seconds
    EXPECT_EQ(gStates->currentState, GameState::Intro);
    // About three passes have gone by, 0.048 seconds; five more bring the clock to about 0.128,
    // late enough for the next click to count.
    for (int i = 0; i < 5; ++i)
        gEngine->Pass();
    Click(0, 0);
    EXPECT_EQ(gStates->currentState, GameState::StartScreen);
    gEngine->Pass();
    // The start screen takes a click at once.
    Click(0, 0);
    EXPECT_EQ(gStates->currentState, GameState::MainMenu);
    EXPECT_EQ(gMainMenu->mode, 1);
}

TEST_F(Logic, ScoreIsDrawnOnlyWithAShip)
{
    gEngine->Pass();
    EXPECT_TRUE(gScreenText->pending.empty());
    Body* ship = MakeShip();
    // The score is kept in the ship's timer field and drawn as a whole number: 1234.0 gives 21
    // spaces and then 1234.
    ship->timer = 1234.0f;
    gGraphics->pixelScale = 1.5f;
    gEngine->Pass();
    ASSERT_EQ(gScreenText->pending.size(), 1u);
    const ScreenText::Entry& score = gScreenText->pending[0];
    EXPECT_EQ(score.text, std::string(21, ' ') + "1234");
    EXPECT_EQ(score.left, 855);
    EXPECT_EQ(score.top, 862);
    EXPECT_EQ(score.format, 0u);
}

TEST_F(Logic, PauseMenuReadsItsButtonsAndHandsBackTheRest)
{
    PauseMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->buttonCount, 3);
    EXPECT_EQ(menu->selected, 2);
    EXPECT_NE(menu->sprite, nullptr); // read after the list's end word
    EXPECT_NE(menu->transform, nullptr);
    EXPECT_FLOAT_EQ(menu->buttons[1]->size.x, 100.0f);

    // The menu takes its buttons with it.
    const int live = gFactory->liveObjects.count;
    DestroyObject(menu->GetOwner());
    gEngine->Pass();
    EXPECT_EQ(gLogic->pauseMenu, nullptr);
    // The buttons are objects of their own, so four leave the live list: the menu and its three
    // buttons.
    EXPECT_EQ(gFactory->liveObjects.count, live - 4);
}

TEST_F(Logic, PauseMenuHoverAndPadNavigation)
{
    PauseMenu* menu = OpenMenu();
    // Window (0, 0) is game (-400, 300), while the buttons reach 50 to either side of x = 0. A
    // cursor on a button would move the highlight and spoil the pad checks.
    platform.SetMouse(0, 0); // far from every button
    platform.SetPadConnected(true);
    gEngine->Pass();
    EXPECT_EQ(Count(EventCode::MenuMove), 0);

    // Highlight at the bottom: down does nothing, up moves one with one sound.
    platform.SetPadButton(PAD_DPAD_DOWN, true);
    gEngine->Pass();
    EXPECT_EQ(menu->selected, 2);
    platform.SetPadButton(PAD_DPAD_DOWN, false);
    gEngine->Pass();
    platform.SetPadButton(PAD_DPAD_UP, true);
    gEngine->Pass();
    EXPECT_EQ(menu->selected, 2); // a fresh press waits one frame from 0
    gEngine->Pass();
    EXPECT_EQ(menu->selected, 1);
    EXPECT_EQ(Count(EventCode::MenuMove), 1);
    // Held, it moves again after seven frames.
    for (int i = 0; i < 6; ++i)
        gEngine->Pass();
    EXPECT_EQ(menu->selected, 1);
    gEngine->Pass();
    EXPECT_EQ(menu->selected, 0);
    platform.SetPadButton(PAD_DPAD_UP, false);
    gEngine->Pass();

    // Hover over the bottom button: one move, then only it is at full colour.
    platform.SetMouse(400.0f + 50.0f, 300.0f + 100.0f + 20.0f); // its corner, edges count
    gEngine->Pass();
    EXPECT_EQ(menu->selected, 2);
    // Two moves from the pad and one from the hover, which jumps from 0 to 2 in a single move.
    EXPECT_EQ(Count(EventCode::MenuMove), 3);
    gEngine->Pass();
    for (int i = 0; i < 3; ++i)
    {
        Sprite* sprite = menu->buttons[i]->sprite;
        EXPECT_FLOAT_EQ(sprite->color[0], i == 2 ? 1.0f : 0.7f) << i;
        EXPECT_FLOAT_EQ(sprite->color[3], i == 2 ? 1.0f : 0.7f) << i;
    }
}

TEST_F(Logic, LevelPauseMenuChoices)
{
    // Between two buttons nothing is chosen.
    gStates->currentState = GameState::Level2;
    PauseMenu* menu = OpenMenu();
    gPhysics->paused = true;
    // Button 0 covers y from 80 to 120 and button 1 from -20 to 20, so 50 falls in the gap.
    Click(0, 50);
    EXPECT_EQ(gLogic->pauseMenu, menu);
    EXPECT_TRUE(gPhysics->paused);
    EXPECT_EQ(Count(EventCode::MenuConfirm), 0);

    // Resume (button 1).
    Click(0, 0);
    EXPECT_FALSE(gPhysics->paused);
    // The menu is already marked for removal here, but gLogic->pauseMenu is cleared when the next
    // pass deletes it.
    EXPECT_NE(menu->GetOwner()->list, GameObjectFactory::Live);
    gEngine->Pass();
    EXPECT_EQ(gLogic->pauseMenu, nullptr);
    EXPECT_EQ(Count(EventCode::MenuConfirm), 1);
    EXPECT_EQ(gStates->currentState, GameState::Level2);

    // Restart (button 2) reloads the level.
    OpenMenu();
    gPhysics->paused = true;
    gLogic->bossCount = 1;
    Click(0, -100);
    EXPECT_EQ(gStates->currentState, GameState::Level2);
    EXPECT_EQ(gStates->previousState, GameState::Level2);
    EXPECT_EQ(gLogic->bossCount, 0);
    EXPECT_FALSE(gPhysics->paused);

    // Button 0 has no action in a level.
    gEngine->Pass();
    // The pass before this lets the restart's load finish, which would otherwise take the new menu
    // away with the old objects.
    OpenMenu();
    gPhysics->paused = true;
    Click(0, 100);
    EXPECT_NE(gLogic->pauseMenu, nullptr);
    EXPECT_TRUE(gPhysics->paused);
}

// Runs a table of clicks in which y = 100 hits button 0 and y = 0 hits button 1. Button 0 on Dead
// returns to the previous state, 4 to 4; on WinScreen it goes one further, 1 to 2 and 3 to 4, but
// 5 leads to state 0 with menu mode 1. Button 1 leads there from both screens.
TEST_F(Logic, DeadAndWinScreenChoices)
{
    struct Case
    {
        int screen, previous;
        float y;
        int expected, mode;
    };
    const Case cases[] = {
        {GameState::Dead, 4, 100, 4, -1},      {GameState::Dead, 4, 0, 0, 1},
        {GameState::WinScreen, 1, 100, 2, -1}, {GameState::WinScreen, 3, 100, 4, -1},
        {GameState::WinScreen, 5, 100, 0, 1},  {GameState::WinScreen, 2, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        gStates->currentState = c.screen;
        gStates->previousState = c.previous;
        // With -1 put in before the click, a mode left over from the last row cannot pass for a
        // new one, and rows that expect -1 show that the mode was left alone.
        gMainMenu->mode = -1;
        OpenMenu();
        Click(0, c.y);
        EXPECT_EQ(gStates->currentState, c.expected) << c.screen << " " << c.previous;
        EXPECT_EQ(gMainMenu->mode, c.mode) << c.screen << " " << c.previous;
        gEngine->Pass(); // the load takes the menu with the old screen
        ASSERT_EQ(gLogic->pauseMenu, nullptr);
    }
}

TEST_F(Logic, PadConfirmsTheHighlightedButton)
{
    gStates->currentState = GameState::Dead;
    gStates->previousState = GameState::Level1;
    PauseMenu* menu = OpenMenu();
    platform.SetMouse(0, 0);
    platform.SetPadConnected(true);
    gEngine->Pass();
    // The pass above lets the pad and the cursor settle; with the cursor off the buttons, hover
    // does not override this highlight.
    menu->selected = 0;
    platform.SetPadButton(PAD_A, true);
    gEngine->Pass();
    EXPECT_EQ(gStates->currentState, GameState::Level1);
    EXPECT_EQ(Count(EventCode::MenuConfirm), 1);
}

} // namespace
} // namespace Frame
