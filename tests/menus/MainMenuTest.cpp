/*
 * Drives the main menu with small menu files written by each test, then presses mouse and pad
 * inputs and runs engine passes to see what the menu does. A menu file lists numbered records: 1
 * names an entry list, 2 a list of decorations, 3 a panel of buttons. The menu works in steps,
 * which the tests follow pass by pass: a requested mode becomes currentMode on a later pass, and a
 * mouse press sets target before current follows. Choices reach the rest of the game as a state
 * change, a new menu mode or a Quit message. Images belong to the menu that loaded them, so tests
 * that look at one after a change keep a copy of its sprite.
 */
#include "MenuFixture.h"

#include "engine/MessageQuit.h"
#include "gameplay/GameLogic.h"
#include "physics/Physics.h"
#include "platform/PadState.h"

#include <cmath>

namespace Frame
{
namespace
{

// Entry list lines: image, placement, then the seven flags with their file names, visible, action.
std::string EntryLine(const std::string& image, const std::string& place, int action,
                      const std::string& middle = "0 0 0 0 0 0", int visible = 1)
{
    // The image file is written along with the line, so the entry has a picture to load.
    // EntryLine("A.txt", "Top", -1) gives "A.txt Top 0 0 0 0 0 0 1 -1". In the middle part a 1 in
    // second place is followed by the file of a sub-list, and a 1 in fifth place by the file of a
    // button panel.
    MenuFixture::Image(image);
    return image + " " + place + " " + middle + " " + std::to_string(visible) + " " +
           std::to_string(action) + "\n";
}

// Writes FirstMenu.txt with the entry list as its single record. A test that also wants a panel
// must write FirstMenu.txt again after this call, or the panel record is lost.
void FirstMenuWith(const std::string& entryList)
{
    MenuFixture::Write("Entries.txt", entryList);
    MenuFixture::Write("FirstMenu.txt", "1 Entries.txt\n");
}

// Five plain entries; entry i does `actions[i]`.
std::string FiveEntries(const int actions[5])
{
    // The list starts with its entry count, which must match the lines that follow.
    std::string list = "5\n";
    for (int i = 0; i < 5; ++i)
        list += EntryLine("E" + std::to_string(i) + ".txt", "Mid", actions[i]);
    return list;
}

using MainMenuTest = MenuFixture;

TEST_F(MainMenuTest, FirstMenuLaysOutItsListLargerAndTighterThanOtherMenus)
{
    std::string list = "3\n" + EntryLine("A.txt", "Top", -1) + EntryLine("B.txt", "Mid", -1) +
                       EntryLine("C.txt", "Bot", -1, "0 0 0 0 0 0", 0);
    Write("Entries.txt", list);
    Image("D1.txt");
    Image("D2.txt");
    Image("P1.txt");
    Image("P2.txt");
    // Pairs of image and visibility after the count: D1 is shown and D2 is loaded but hidden.
    Write("Decor.txt", "2 D1.txt 1 D2.txt 0\n");
    // Both buttons have 0 after the image name, and just the first one shows. The panel in the
    // FocusButtons test has 1 there, and its second button is visible too.
    Write("Panel.txt", "2 0 P1.txt 0 0 1 P2.txt 0 0\n");
    Write("FirstMenu.txt", "1 Entries.txt 2 Decor.txt 3 Panel.txt\n");
    Write("OptionsMenu.txt", "1 Entries.txt\n");

    EnterMode(MainMenu::FirstMenu);
    MainMenu& menu = *gMainMenu;
    ASSERT_EQ(menu.entries.size(), 3u);
    // Resting x for Top, Mid and Bot. It is compared with homeX because the selected entry's
    // sprite is moved away from its resting place.
    const float xs[3] = {-266.0f, 0.0f, -600.0f};
    for (int i = 0; i < 3; ++i)
    {
        const MenuEntry& entry = menu.entries[size_t(i)];
        ASSERT_TRUE(entry.sprite);
        EXPECT_FLOAT_EQ(entry.homeX, xs[i]);
        // Entries step down by 600 / 7, about 85.7, so the three stand near 171.4, 85.7 and 0.
        EXPECT_NEAR(entry.sprite.Y(), 171.42857f - 600.0f * float(i) / 7.0f, 1e-3);
        EXPECT_FLOAT_EQ(entry.sprite.Width(), 125.0f);
        EXPECT_FLOAT_EQ(entry.sprite.Height(), 50.0f);
    }
    // The selected entry leans inwards by a tenth of its width and lights up.
    EXPECT_FLOAT_EQ(menu.entries[0].sprite.X(), -266.0f + 12.5f);
    EXPECT_FLOAT_EQ(menu.entries[0].sprite->color[0], 1.0f);
    EXPECT_FLOAT_EQ(menu.entries[1].sprite.X(), 0.0f);
    EXPECT_FLOAT_EQ(menu.entries[1].sprite->color[0], 0.9f);
    // The hidden entry still takes its place in the list: the loop above found its sprite with the
    // usual position and size.
    EXPECT_FALSE(menu.entries[2].sprite.IsVisible());
    ASSERT_EQ(menu.decorations.size(), 2u);
    EXPECT_TRUE(menu.decorations[0].IsVisible());
    EXPECT_FALSE(menu.decorations[1].IsVisible());
    ASSERT_EQ(menu.buttons.size(), 2u);
    EXPECT_TRUE(menu.buttons[0].sprite.IsVisible());
    EXPECT_FALSE(menu.buttons[1].sprite.IsVisible());

    // Copies, because the mode change replaces the menu's lists and a reference into them would
    // not outlive it.
    MenuSprite oldEntry = menu.entries[1].sprite;
    MenuSprite oldDecoration = menu.decorations[0];
    EnterMode(MainMenu::Options);
    EXPECT_FALSE(oldEntry.IsVisible());
    EXPECT_FALSE(oldDecoration.IsVisible());
    ASSERT_EQ(menu.entries.size(), 3u);
    // Outside the first menu the step is 600 / 8 = 75, which puts entry 1 near 96.4, and the
    // images are 100 wide instead of 125.
    EXPECT_NEAR(menu.entries[1].sprite.Y(), 171.42857f - 600.0f / 8.0f, 1e-3);
    EXPECT_FLOAT_EQ(menu.entries[1].sprite.Width(), 100.0f);
    // OptionsMenu.txt has no record 2, so the first menu's decorations must not be carried over.
    EXPECT_TRUE(menu.decorations.empty());
    EXPECT_EQ(menu.currentMode, MainMenu::Options);
}

TEST_F(MainMenuTest, PressSelectsAnEntryAndReleaseOverItChoosesIt)
{
    // Level lists start the level of the entry's place: the n-th entry starts level n.
    for (int index : {2, 3})
    {
        std::string list = "4\n";
        for (int i = 0; i < 4; ++i)
            list += EntryLine("L" + std::to_string(i) + ".txt", "Mid", MenuEntry::SelectLevel);
        FirstMenuWith(list);
        // The round before ended in a level with the menu closed, so both state and mode have to
        // be set again.
        gStates->SetState(GameState::MainMenu);
        gMainMenu->mode = MainMenu::FirstMenu;
        gEngine->Pass();
        ASSERT_EQ(gMainMenu->entries.size(), 4u);
        MenuSprite chosen = gMainMenu->entries[size_t(index)].sprite;

        MouseAt(chosen);
        platform.SetMouseButton(0, true);
        gEngine->Pass();
        // The press sets target alone; current catches up on the next pass, and nothing is chosen
        // while the button is down.
        EXPECT_EQ(gMainMenu->target, index);
        gEngine->Pass();
        EXPECT_EQ(gMainMenu->current, index);
        EXPECT_EQ(gStates->currentState, GameState::MainMenu);

        platform.SetMouseButton(0, false);
        gEngine->Pass();
        // Index 2 gives state 3. The state number changes at once while the load itself is still
        // pending, and the entries are already gone; currentMode follows one pass later.
        EXPECT_EQ(gStates->currentState, index + 1);
        EXPECT_TRUE(gStates->changePending);
        EXPECT_EQ(gMainMenu->mode, MainMenu::None);
        EXPECT_TRUE(gMainMenu->entries.empty());
        EXPECT_FALSE(chosen.IsVisible());
        gEngine->Pass();
        EXPECT_EQ(gMainMenu->currentMode, MainMenu::None);
    }
}

TEST_F(MainMenuTest, ReleaseOverAnotherEntrySelectsItWithoutChoosingIt)
{
    // Every entry quits, so a choice made by mistake shows up as a Quit message whichever entry it
    // came from.
    const int actions[5] = {MenuEntry::Quit, MenuEntry::Quit, MenuEntry::Quit, MenuEntry::Quit,
                            MenuEntry::Quit};
    FirstMenuWith(FiveEntries(actions));
    EnterMode(MainMenu::FirstMenu);
    MainMenu& menu = *gMainMenu;
    MouseAt(menu.entries[1].sprite);
    platform.SetMouseButton(0, true);
    gEngine->Pass();
    gEngine->Pass();
    ASSERT_EQ(menu.current, 1);

    // Dragged onto entry 3 and let go in the same pass.
    MouseAt(menu.entries[3].sprite);
    platform.SetMouseButton(0, false);
    gEngine->Pass();
    // The release moved target to 3 while current is still 1. Until they agree the menu is busy
    // and takes no choice.
    EXPECT_TRUE(menu.menuBusy);
    EXPECT_EQ(menu.target, 3);
    platform.SetPadConnected(true);
    // A arrives in that busy pass and must be dropped, or the drag would end in a quit.
    platform.SetPadButton(PAD_A, true);
    gEngine->Pass();
    EXPECT_EQ(Count(MessageId::Quit), 0);
    EXPECT_EQ(menu.current, 3);
    // Once the selection has moved the menu takes choices again.
    EXPECT_FALSE(menu.menuBusy);
    platform.SetPadButton(PAD_A, false);
    gEngine->Pass();
    Click(menu.entries[3].sprite);
    EXPECT_EQ(Count(MessageId::Quit), 1);
    EXPECT_FALSE(gEngine->running);
}

TEST_F(MainMenuTest, PadMovesWithinTheListAndAChoosesTheSelectedEntry)
{
    // Quit sits on the last entry alone, so the message at the end proves which entry A chose.
    const int actions[5] = {-1, -1, -1, -1, MenuEntry::Quit};
    FirstMenuWith(FiveEntries(actions));
    EnterMode(MainMenu::FirstMenu);
    MainMenu& menu = *gMainMenu;
    // The list does not wrap: up on entry 0 stays there, and six presses down in a list of five
    // stop at entry 4.
    Pad(PAD_DPAD_UP);
    EXPECT_EQ(menu.current, 0);
    for (int i = 0; i < 6; ++i)
        Pad(PAD_DPAD_DOWN);
    EXPECT_EQ(menu.current, 4);
    EXPECT_EQ(menu.target, 4);
    // The selected entry is highlighted even without the mouse.
    EXPECT_FLOAT_EQ(menu.entries[4].sprite.X(), 12.5f);
    EXPECT_FLOAT_EQ(menu.entries[3].sprite.X(), 0.0f);
    for (int i = 0; i < 4; ++i)
        Pad(PAD_DPAD_UP);
    EXPECT_EQ(menu.current, 0);
    for (int i = 0; i < 4; ++i)
        Pad(PAD_DPAD_DOWN);
    Pad(PAD_A);
    EXPECT_EQ(Count(MessageId::Quit), 1);
}

TEST_F(MainMenuTest, BackFromTheScreenAnEntryOpenedSelectsThatEntryAgain)
{
    const int actions[5] = {-1, -1, MenuEntry::ToOptions, MenuEntry::ToReplays, -1};
    FirstMenuWith(FiveEntries(actions));
    Write("OptionEntries.txt", "1\n" + EntryLine("Volume.txt", "Mid", -1));
    Write("OptionsMenu.txt", "1 OptionEntries.txt\n");
    EnterMode(MainMenu::FirstMenu);
    MainMenu& menu = *gMainMenu;
    for (int entry : {2, 3})
    {
        // The selection was kept from the round before, so the first round needs two presses and
        // the second just one, from 2 to 3.
        while (menu.current < entry)
            Pad(PAD_DPAD_DOWN);
        Pad(PAD_A);
        // The choice is not complete at once; these passes let the new menu open before its mode
        // is read.
        for (int i = 0; i < 3; ++i)
            gEngine->Pass();
        EXPECT_EQ(menu.currentMode, entry == 2 ? MainMenu::Options : MainMenu::Replays);
        EnterMode(MainMenu::FirstMenu);
        EXPECT_EQ(menu.current, entry);
        EXPECT_FLOAT_EQ(menu.entries[size_t(entry)].sprite.X(), 12.5f) << "shown as selected";
    }
    // Anywhere else (here the pause menu) the main menu opens on its first entry.
    Write("MainMenuPause.txt", "1 OptionEntries.txt\n");
    EnterMode(MainMenu::Pause);
    EnterMode(MainMenu::FirstMenu);
    // Entry 3 was the last one chosen, yet coming from the pause menu must not bring it back.
    EXPECT_EQ(menu.current, 0);
}

TEST_F(MainMenuTest, PadEntersASubListAndChoosesALevelThere)
{
    std::string children = "3\n";
    for (int i = 0; i < 3; ++i)
        children += EntryLine("Level" + std::to_string(i) + ".txt", "Top", MenuEntry::SelectLevel);
    Write("Levels.txt", children);
    std::string list = "2\n" + EntryLine("Select.txt", "Mid", -1, "0 1 Levels.txt 0 0 0 0") +
                       EntryLine("Other.txt", "Mid", -1);
    FirstMenuWith(list);
    EnterMode(MainMenu::FirstMenu);
    MainMenu& menu = *gMainMenu;
    MenuEntry& select = menu.entries[0];
    ASSERT_EQ(select.children.size(), 3u);
    // The sub-list is on screen as soon as its entry is selected, before the pad has moved into
    // it.
    EXPECT_TRUE(select.children[2].sprite.IsVisible());

    // Down and back up on the top list hides and shows the sub-list.
    Pad(PAD_DPAD_DOWN);
    EXPECT_FALSE(select.children[0].sprite.IsVisible());
    Pad(PAD_DPAD_UP);
    EXPECT_TRUE(select.children[0].sprite.IsVisible());

    // Right hands the pad to the sub-list: navEnabled goes off, so up and down change childCurrent
    // and leave the top list's current alone. Left gives it back.
    Pad(PAD_DPAD_RIGHT);
    EXPECT_TRUE(select.childFocus);
    EXPECT_FALSE(menu.navEnabled);
    Pad(PAD_DPAD_DOWN);
    EXPECT_EQ(select.childCurrent, 1);
    EXPECT_EQ(menu.current, 0);
    Pad(PAD_DPAD_LEFT);
    EXPECT_FALSE(select.childFocus);
    EXPECT_TRUE(menu.navEnabled);
    // The sub-list remembers its place: childCurrent is still 1 on coming back, one press down
    // makes it 2, and A starts Level3. Starting again from 0 would give Level2.
    Pad(PAD_DPAD_RIGHT);
    Pad(PAD_DPAD_DOWN);
    Pad(PAD_A);
    EXPECT_EQ(gStates->currentState, GameState::Level3);
    EXPECT_EQ(gMainMenu->currentMode, MainMenu::None);
}

TEST_F(MainMenuTest, FocusButtonsHandsThePadToTheEntrysPanel)
{
    Image("Resume.txt", 200.0f, 0.0f);
    Image("Restart.txt", 200.0f, -50.0f);
    // Each button is an action number, an image and two flags. The 8 on the second one is what
    // asks for MainMenu::Restart below.
    Write("Panel.txt", "2 9 Resume.txt 1 0 8 Restart.txt 1 0\n");
    FirstMenuWith("1\n" +
                  EntryLine("Pause.txt", "Mid", MenuEntry::FocusButtons, "0 0 0 0 1 Panel.txt 0"));
    EnterMode(MainMenu::FirstMenu);
    MainMenu& menu = *gMainMenu;
    MenuEntry& entry = menu.entries[0];
    ASSERT_EQ(entry.buttons.size(), 2u);
    EXPECT_TRUE(entry.buttons[1].sprite.IsVisible());

    Pad(PAD_A);
    EXPECT_TRUE(entry.buttons[0].focused);
    EXPECT_FALSE(menu.navEnabled);
    // One press moves the focus by one button, not through the whole panel.
    Pad(PAD_DPAD_DOWN);
    EXPECT_FALSE(entry.buttons[0].focused);
    EXPECT_TRUE(entry.buttons[1].focused);
    // The focused button moves 10 to the right of its place at 200.
    EXPECT_FLOAT_EQ(entry.buttons[1].sprite.X(), 210.0f);
    Pad(PAD_DPAD_UP);
    EXPECT_TRUE(entry.buttons[0].focused);
    Pad(PAD_B);
    EXPECT_FALSE(entry.buttons[0].focused);
    EXPECT_TRUE(menu.navEnabled) << "B hands the pad back to the list";

    Pad(PAD_A);
    Pad(PAD_DPAD_DOWN);
    // A is held by hand to look at the passes one at a time: the first sets mode to Restart, the
    // second carries it out.
    platform.SetPadButton(PAD_A, true);
    gEngine->Pass();
    EXPECT_EQ(menu.mode, MainMenu::Restart);
    gEngine->Pass();
    // Restart asks for the current state again and forgets where the player came from.
    EXPECT_EQ(menu.currentMode, MainMenu::Restart);
    EXPECT_TRUE(gStates->changePending);
    EXPECT_EQ(gStates->currentState, GameState::MainMenu);
    EXPECT_EQ(gStates->previousState, 0);
    EXPECT_FALSE(gLogic->cursorVisible);
}

TEST_F(MainMenuTest, PauseMenuPausesAndResumeLeavesItsPanelImagesOnScreen)
{
    Image("Paused.txt", 0.0f, 250.0f);
    Write("PausePanel.txt", "1 0 Paused.txt 1 0\n");
    Write("PauseEntries.txt", "1\n" + EntryLine("Continue.txt", "Mid", MenuEntry::Resume));
    Write("MainMenuPause.txt", "1 PauseEntries.txt 3 PausePanel.txt\n");
    // The menu is opened from a level so that resuming has a state to stay in.
    gStates->SetState(GameState::Level2);
    gEngine->Pass();

    EnterMode(MainMenu::Pause);
    MainMenu& menu = *gMainMenu;
    EXPECT_TRUE(gPhysics->paused);
    ASSERT_EQ(menu.entries.size(), 1u);
    // Copies again, since the choice empties the menu's lists before the images are checked.
    MenuSprite panel = menu.buttons[0].sprite;
    MenuSprite entry = menu.entries[0].sprite;
    Click(entry);
    EXPECT_EQ(menu.mode, MainMenu::Resume);
    EXPECT_TRUE(menu.entries.empty());
    // Set by hand so that the false below can come from nothing but the resume.
    gLogic->cursorVisible = true;
    gEngine->Pass();
    EXPECT_EQ(menu.currentMode, MainMenu::None);
    // Resume is a passing mode: the pass that carries it out lifts the pause and leaves both modes
    // at None.
    EXPECT_EQ(menu.mode, MainMenu::None);
    EXPECT_FALSE(gPhysics->paused);
    EXPECT_FALSE(gLogic->cursorVisible);
    EXPECT_FALSE(entry.IsVisible());
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(gStates->currentState, GameState::Level2);
}

TEST_F(MainMenuTest, QuitFromAnEntryOrAButtonStopsTheEngine)
{
    for (bool fromButton : {false, true})
    {
        Image("Exit.txt", 0.0f, -200.0f);
        Write("Panel.txt", "1 1 Exit.txt 1 0\n");
        // In the button round the entry gets -1, so the Quit message can come from the panel
        // alone.
        FirstMenuWith("1\n" + EntryLine("Start.txt", "Mid", fromButton ? -1 : MenuEntry::Quit));
        // Replaces the file FirstMenuWith has just written, adding the panel, and so has to come
        // after it.
        Write("FirstMenu.txt", "1 Entries.txt 3 Panel.txt\n");
        // The first round stopped the engine, so it has to be set running again for the second.
        gEngine->running = true;
        gMainMenu->mode = MainMenu::FirstMenu;
        // The mode may still be FirstMenu from the first round; None here makes the pass load the
        // new files.
        gMainMenu->currentMode = MainMenu::None;
        gEngine->Pass();
        // Emptied so that the count below is one Quit for this round and not a sum of both.
        broadcasts.clear();
        Click(fromButton ? gMainMenu->buttons[0].sprite : gMainMenu->entries[0].sprite);
        EXPECT_EQ(Count(MessageId::Quit), 1) << fromButton;
        EXPECT_FALSE(gEngine->running);
    }
}

// A state load destroys every object, the menu's images among them; the menu must let go of
// them and carry on with what was asked for.
TEST_F(MainMenuTest, MenuSurvivesTheStateLoadThatItsChoicesCause)
{
    Image("Options.txt", 0.0f, -100.0f);
    Image("Play.txt", 0.0f, -200.0f);
    // Action 6 opens the options and action 0 starts the first level.
    Write("Panel.txt", "2 6 Options.txt 1 0 0 Play.txt 1 0\n");
    Write("OptionEntries.txt", "1\n" + EntryLine("Volume.txt", "Mid", -1));
    Write("OptionsMenu.txt", "1 OptionEntries.txt\n");
    FirstMenuWith("1\n" + EntryLine("Home.txt", "Mid", MenuEntry::ToMainMenu));
    Write("FirstMenu.txt", "1 Entries.txt 3 Panel.txt\n");
    gStates->previousState = 3;

    // A panel button changes the menu only after the load that it asked for.
    EnterMode(MainMenu::FirstMenu);
    Click(gMainMenu->buttons[0].sprite);
    EXPECT_TRUE(gStates->changePending);
    gEngine->Pass();
    EXPECT_EQ(gMainMenu->currentMode, MainMenu::Options);
    ASSERT_EQ(gMainMenu->entries.size(), 1u);
    EXPECT_TRUE(gMainMenu->entries[0].sprite.IsVisible());

    // Back to the main menu from inside it: the same mode, built again.
    EnterMode(MainMenu::FirstMenu);
    Click(gMainMenu->entries[0].sprite);
    gEngine->Pass();
    EXPECT_EQ(gMainMenu->currentMode, MainMenu::FirstMenu);
    ASSERT_EQ(gMainMenu->entries.size(), 1u);
    // The sprite must refer to a live image made after the load, not to one the load destroyed.
    EXPECT_TRUE(gMainMenu->entries[0].sprite);
    EXPECT_TRUE(gMainMenu->entries[0].sprite.IsVisible());

    // Start from the panel: the level loads and the menu goes away.
    Click(gMainMenu->buttons[1].sprite);
    EXPECT_EQ(gStates->currentState, GameState::Level1);
    gEngine->Pass();
    EXPECT_EQ(gMainMenu->currentMode, MainMenu::None);
    EXPECT_EQ(gMainMenu->mode, MainMenu::None);
    EXPECT_TRUE(gMainMenu->buttons.empty());
    // Nothing is checked afterwards; the menu just has to keep running once its images are gone.
    for (int i = 0; i < 3; ++i)
        gEngine->Pass();
}

TEST_F(MainMenuTest, MissingAndLoopingFilesLoadWhatTheyCan)
{
    // The entry list names itself as its own sub-list, one entry's image file is missing, and
    // the menu file ends in an unknown record.
    Image("Real.txt");
    Write("Entries.txt",
          "2\nReal.txt Mid 0 1 Entries.txt 0 0 0 0 1 -1\nGone.txt Sideways 0 0 0 0 0 0 1 0\n");
    Write("FirstMenu.txt", "1 Entries.txt 1 Nowhere.txt 7 Ignored.txt 1 Entries.txt\n");
    EnterMode(MainMenu::FirstMenu);
    MainMenu& menu = *gMainMenu;
    // Still two entries: the missing Nowhere.txt takes none away, and naming Entries.txt again
    // after the unknown 7 adds none.
    ASSERT_EQ(menu.entries.size(), 2u);
    int depth = 0;
    for (const MenuEntry* entry = &menu.entries[0]; !entry->children.empty();
         entry = &entry->children[0])
        ++depth;
    // Following the first child down counts the nesting. The loader stops at maxDepth; without a
    // limit a list that names itself would never finish loading.
    EXPECT_EQ(depth, MenuLoader::maxDepth);
    // The entry is kept without a picture, so code that goes through the entries must allow for an
    // empty sprite.
    EXPECT_FALSE(menu.entries[1].sprite);

    // This is where entry 1 would stand, near y 85.7. Neither a click there nor the pad's A after
    // moving down may leave the main menu.
    Click(0.0f, 171.42857f - 600.0f / 7.0f);
    Pad(PAD_DPAD_DOWN);
    Pad(PAD_A);
    EXPECT_EQ(gStates->currentState, GameState::MainMenu);
    EXPECT_EQ(menu.currentMode, MainMenu::FirstMenu);
}

} // namespace
} // namespace Frame
