/*
 * Runs the menus one pass at a time: actions set mode, and the next Update that finds it different
 * from currentMode has EnterMode clear the old menu and load the new one. Before that, Update
 * reports to the career, waits out state changes and discards sprites whose objects a state load
 * destroyed. Keys, pad and mouse share one selection: target is the row asked for, and current
 * follows it one pass later. navEnabled says whether the list has the keys, and menuBusy keeps the
 * click that moved the selection from also choosing the row.
 */
#include "menus/MainMenu.h"

#include "engine/Engine.h"
#include "engine/MessageQuit.h"
#include "engine/PlayState.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "levels/GameStateManager.h"
#include "menus/BindingsTable.h"
#include "menus/MenuInput.h"
#include "menus/MenuLoader.h"
#include "menus/MenuText.h"
#include "menus/PlayerSettings.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "platform/Input.h"
#include "platform/PadState.h"
#include "platform/WindowsSystem.h"
#include "sound/SoundManager.h"

#include <cstdio>
#include <unordered_set>

namespace Frame
{

// Null until Initialize runs, and again after that same menu is destroyed.
MainMenu* gMainMenu = nullptr;

namespace
{

constexpr float dimmed = 0.9f;
// With every row's widgets on show, the rows not chosen step further back.
constexpr float settingsDimmed = 0.6f;
// A share of the sprite's own width: a row 200 units wide with homeX -300 is drawn at -280 while
// selected.
constexpr float highlightShift = 0.1f;
// The death and win screens' score lines.
constexpr float scoreLineY = -232.0f;
// The second line goes below the first, at -232 - 25 = -257.
constexpr float scoreLineGap = 25.0f;

void RequestState(int state)
{
    if (gStates)
        gStates->SetState(state);
}

void SetPaused(bool paused)
{
    if (gPhysics)
        gPhysics->paused = paused;
}

void HideCursor()
{
    if (gPlay)
        gPlay->cursorVisible = false;
}

void Quit()
{
    MessageQuit quit;
    if (gEngine)
        gEngine->Broadcast(&quit);
}

// Switches the display to the chosen presentation and the resolution of the entry's first
// selector.
void Apply(MenuEntry* owner)
{
    // Null when the entry has no selector. The full-screen toggle still takes effect then; the
    // desktop check and the resolution are skipped.
    const MenuButton* chosen =
        owner && !owner->selectors.empty() ? &owner->selectors.front() : nullptr;
    // The desktop's own size is a full-screen choice, and the toggle must say so.
    if (chosen && gGraphics && chosen->index >= 0 && chosen->index == chosen->desktopIndex)
    {
        // Set before the switch below reads it, so choosing the desktop size enters full screen
        // even when the toggle stood at windowed.
        gGraphics->fullScreen = true;
        for (MenuButton& button : owner->buttons)
            if (button.type == MenuButton::FullScreenToggle &&
                (button.sprite.IsVisible() || button.altSprite.IsVisible()))
                button.Show(true);
    }
    if (gGraphics)
    {
        // The presentation changes first, so the resolution that follows is set on a display
        // already in its new mode.
        if (gGraphics->fullScreen)
            gGraphics->EnterFullScreen();
        else
            gGraphics->LeaveFullScreen();
    }
    if (!owner || owner->selectors.empty() || !gWindows)
        return;
    const MenuButton& selector = owner->selectors.front();
    // A negative index would wrap to a huge size_t, so the signed value is tested too before the
    // lists are read. Widths and heights are separate lists, and both must reach the index.
    size_t index = size_t(selector.index);
    if (selector.index >= 0 && index < selector.widths.size() && index < selector.heights.size())
        gWindows->SetResolution(selector.widths[index], selector.heights[index]);
}

// Start Game begins a run for the high scores, unless play is slowed for practice.
void StartRun(Career& career)
{
    // A gameSpeed of 75 starts a practice run; 100, or no gWindows, starts the campaign.
    if (gWindows && gWindows->gameSpeed < 100)
        career.StartPractice();
    else
        career.StartCampaign();
}

// Falls back to the first row, not to the nearest end: 7 in a list of 5 gives 0. An empty list
// gives 0 as well, so callers check for rows before they index.
int Clamp(int value, size_t count)
{
    return value < 0 || size_t(value) >= count ? 0 : value;
}

} // namespace

// The global is cleared only when it still points here, so another menu initialized since then
// keeps its place.
MainMenu::~MainMenu()
{
    // The factory may be gone already: drop the records without touching the sprites.
    if (gMainMenu == this)
        gMainMenu = nullptr;
}

void MainMenu::Initialize()
{
    gMainMenu = this;
}

// DropDeadSprites relies on this walk to refresh the menu's sprites, so a new MenuSprite member
// must be added here or it would keep pointing at a destroyed object. The visitor is handed on as
// a plain reference, not forwarded, because it is called many times.
template <class Visit> void MainMenu::ForEachSprite(Visit&& visit)
{
    for (MenuSprite& decoration : decorations)
        visit(decoration);
    for (MenuEntry& entry : entries)
        entry.ForEachSprite(visit);
    for (MenuButton& button : buttons)
        button.ForEachSprite(visit);
    visit(tablePlate);
}

// True when the menu held objects and none of them is left. With 5 held, 5 or 2 kept gives false
// and 0 kept gives true; a menu that held nothing gives false, so an empty menu is not taken for a
// destroyed one.
bool MainMenu::DropDeadSprites()
{
    int held = 0;
    ForEachSprite([&held](MenuSprite& sprite) { held += sprite.HoldsObject(); });
    if (held == 0 || !gFactory)
        return false;
    // The live objects are gathered once, so checking a sprite needs no walk of the factory's
    // list.
    std::unordered_set<const GameObject*> live;
    live.reserve(size_t(gFactory->liveObjects.count));
    for (GameObject* object = gFactory->liveObjects.first; object; object = object->newer)
        live.insert(object);
    int kept = 0;
    ForEachSprite([&](MenuSprite& sprite) { kept += sprite.Refresh(live); });
    return kept == 0;
}

// Called before Update's early returns, so the career sees the state even while a change is under
// way. A missing ship is reported as -1, and without gStates the state counts as the main menu.
void MainMenu::FollowCareer()
{
    const int state = gStates ? gStates->currentState : GameState::MainMenu;
    const Body* ship = gPlay ? gPlay->Ship() : nullptr;
    career.Observe(state, ship ? int(ship->timer) : -1);
    if ((state != GameState::Dead && state != GameState::WinScreen) ||
        career.kind == Career::Kind::None)
        return;
    // Under the screens' two buttons, clear of the win screen's wormhole ring above them.
    MenuText::Centred("LEVEL SCORE  " + std::to_string(career.levelScore), 0.0f, scoreLineY);
    const float secondY = scoreLineY - scoreLineGap;
    if (career.kind == Career::Kind::Campaign)
        MenuText::Centred("RUN TOTAL  " + std::to_string(career.RunTotal()), 0.0f, secondY);
    else
        MenuText::Centred("PRACTICE RUN: NOT FOR THE HIGH SCORES", 0.0f, secondY);
}

void MainMenu::StepNameEntry()
{
    const NameEntry::Result result = nameEntry.Step();
    // Drawn after the step, so the line shows what this pass typed.
    nameEntry.Draw();
    if (result == NameEntry::Result::Typing)
        return;
    if (result == NameEntry::Result::Kept)
    {
        // The table is read afresh, changed and written back whole. A failed save is reported and
        // the menu carries on.
        HighScoreTable table;
        table.LoadPreferred();
        table.Insert(nameEntry.name, nameEntry.score);
        if (!table.Save(HighScoreTable::UserPath()))
            std::fprintf(stderr, "duskfold: cannot save the high scores to '%s'\n",
                         HighScoreTable::UserPath().c_str());
        // EnterMode reads this when the first menu loads, and opens on the row that holds the
        // table.
        showScores = true;
    }
    // Reached on any result but Typing; a name that was not kept is dropped and nothing is
    // written.
    mode = FirstMenu;
}

bool MainMenu::BackFromOptions()
{
    // While a panel button has the focus, B belongs to ButtonStep, which gives the keys back to
    // the list. The first B therefore leaves the panel and a second one leaves the options. Update
    // asks here before ButtonStep runs, so one press cannot do both.
    if (currentMode != Options || !navEnabled || !MenuInput::PadPressed(PAD_B))
        return false;
    for (const MenuEntry& entry : entries)
        for (const MenuButton& button : entry.buttons)
            if (button.focused)
                return false;
    RequestState(GameState::MainMenu);
    mode = FirstMenu;
    return true;
}

void MainMenu::Update(float dt)
{
    FollowCareer();
    // A mode set along with a state request waits here until the new state has settled, and its
    // menu is then built in that state.
    if (gStates && (gStates->changePending || !gStates->settled))
        return;

    if (DropDeadSprites())
    {
        // A state load destroyed the menu's objects. The menu of the menu state builds itself
        // again (its own reload); anywhere else the menu is gone.
        ClearMenu();
        // Equal modes mean that no switch was already asked for. Setting currentMode alone to None
        // makes the two differ, so the block below loads the same menu again; setting both leaves
        // no menu.
        if (mode == currentMode)
        {
            bool menuState = !gStates || gStates->currentState == GameState::MainMenu;
            if (menuState &&
                (currentMode == FirstMenu || currentMode == Options || currentMode == Controls))
                currentMode = None;
            else
                mode = currentMode = None;
        }
    }

    if (mode != currentMode)
    {
        // EnterMode may change mode itself: Resume ends as None, and FirstMenu may become
        // EnterName. That is why mode is read again afterwards.
        EnterMode(mode);
        currentMode = mode;
    }
    if (currentMode == None)
        return;
    if (currentMode == EnterName)
    {
        StepNameEntry();
        return;
    }
    if (currentMode == Controls)
    {
        // Closing only sets mode. The screen is still drawn in this pass, and the options load in
        // the next.
        if (controls.Step() == ControlsScreen::Result::Closed)
            mode = Options;
        controls.Draw();
        return;
    }
    if (BackFromOptions())
        return;

    // Taken before the steps, so a menuBusy that LayoutStep sets in this pass outlives it: the
    // next pass refuses to choose in EntryStep and only then clears the flag.
    bool wasBusy = menuBusy;
    if (!entries.empty())
    {
        current = Clamp(current, entries.size());
        target = Clamp(target, entries.size());
        int before = mode;
        EntryStep(entries[size_t(current)], current, int(entries.size()), navEnabled, target, dt);
        // A row, a child row or a panel button may have asked for another mode. The rest of the
        // pass is skipped because the loops below work on the rows just cleared.
        if (mode != before)
        {
            ClearMenu();
            return;
        }
        // The other rows of a settings screen answer the mouse and show their values too.
        for (size_t i = 0; allShown && i < entries.size(); ++i)
            if (int(i) != current)
                WidgetStep(entries[i], false, dt);
        target = Clamp(target, entries.size());
        if (current != target)
        {
            // On a settings screen the rows have all been active since LoadMenu. Elsewhere one
            // row's widgets show at a time, so they change hands here.
            if (!allShown)
            {
                entries[size_t(target)].Activate(true);
                entries[size_t(current)].Activate(false);
            }
            current = target;
        }
        // The click that moved the selection has been taken; the next one may choose.
        if (wasBusy)
            menuBusy = false;
        // Must come before the layout, which highlights a row and follows the pointer only while
        // navEnabled is set.
        TakeSelectionBack();
        for (size_t i = 0; i < entries.size(); ++i)
            LayoutStep(entries[i], int(i), target, navEnabled, current);
    }
    // The first entry is passed as owner so that an Apply button finds its selectors. Apply
    // accepts null when there are no entries.
    for (size_t k = 0; k < buttons.size(); ++k)
        ButtonStep(buttons, k, entries.empty() ? nullptr : &entries.front(), dt);
    ShowBindingsTables();
}

void MainMenu::ShowBindingsTables()
{
    if (!gInput || (currentMode != Pause && currentMode != FirstMenu))
        return;
    const BindingsTable::Layout& layout =
        currentMode == Pause ? BindingsTable::pauseSheet : BindingsTable::howToPlay;
    // The first visible sprite with the layout's texture wins, in ForEachSprite's order. The
    // sprite is tested before its textureName is read, as it may hold no object.
    const MenuSprite* image = nullptr;
    ForEachSprite(
        [&](MenuSprite& sprite)
        {
            if (!image && sprite && sprite.IsVisible() && sprite->textureName == layout.texture)
                image = &sprite;
        });
    if (!image)
    {
        // The plate is hidden together with its image but kept for the next time.
        tablePlate.Show(false);
        return;
    }
    // One plate, made the first time a table needs it and kept until a state load.
    if (!tablePlate && BindingsTable::Changed(gInput->bindings))
        tablePlate = MenuLoader::CreateSprite("BindingPlate.txt");
    BindingsTable::Draw(*image, layout, tablePlate, gInput->bindings);
}

void MainMenu::EnterMode(int newMode)
{
    // Leaving the options or the name keeps what the player chose there.
    if (((currentMode == Options && newMode != Options) || currentMode == Controls) &&
        gPlayerSettings)
        gPlayerSettings->Save();
    if (gInput)
        gInput->textEntry = newMode == EnterName;
    // Must be noted before LoadMenu sets current back to 0.
    if (currentMode == FirstMenu)
        firstMenuChoice = current;
    // Update changes currentMode after this call, so here it still names the menu being left.
    // Coming back from these three restores the old row; from elsewhere the first row is chosen.
    const bool backToFirst =
        newMode == FirstMenu &&
        (currentMode == Options || currentMode == Controls || currentMode == Replays);
    ClearMenu();
    if (newMode == FirstMenu && career.finished)
    {
        // Cleared before the check, so a finished run is offered once: when the name entry ends
        // and FirstMenu is entered again, this block is skipped.
        career.finished = false;
        HighScoreTable table;
        table.LoadPreferred();
        // Without a data folder there is nowhere to keep the name.
        if (table.Qualifies(career.finishedTotal) && !HighScoreTable::UserPath().empty())
        {
            nameEntry.Start(career.finishedTotal);
            // newMode steers the switch below and mode is what Update stores, so both must change.
            // textEntry was set from the old newMode and has to be turned on again.
            mode = newMode = EnterName;
            if (gInput)
                gInput->textEntry = true;
        }
    }
    switch (newMode)
    {
    case FirstMenu:
        LoadMenu("FirstMenu.txt");
        SetPaused(false);
        // Row 0 is already active after LoadMenu, and a choice past the end of the loaded list is
        // ignored.
        if (backToFirst && firstMenuChoice > 0 && firstMenuChoice < int(entries.size()))
        {
            entries[0].Activate(false);
            entries[size_t(firstMenuChoice)].Activate(true);
            current = target = firstMenuChoice;
        }
        // After a name went in, the table it went into is the first thing shown.
        for (size_t i = 0; showScores && i < entries.size(); ++i)
            if (!entries[i].highScores.empty())
            {
                // Off before on, so the row ends up active even when it is row 0.
                entries[0].Activate(false);
                entries[i].Activate(true);
                current = target = int(i);
            }
        showScores = false;
        break;
    case EnterName:
        SetPaused(false);
        break;
    case Options:
        LoadMenu("OptionsMenu.txt");
        break;
    case Controls:
        LoadMenu("ControlsMenu.txt");
        controls.Start();
        break;
    case Restart:
        if (gStates)
        {
            gStates->SetState(gStates->currentState);
            gStates->previousState = 0;
        }
        // The pause menu paused the physics, and the restarted level would otherwise begin that
        // way.
        SetPaused(false);
        HideCursor();
        break;
    case Resume:
        SetPaused(false);
        // The pause key paused the effect channels; leaving through the menu must free them too.
        if (gSound)
            gSound->ResumeEffects();
        mode = None;
        HideCursor();
        break;
    case Pause:
        LoadMenu("MainMenuPause.txt");
        SetPaused(true);
        break;
    default:
        break;
    }
}

void MainMenu::LoadMenu(const std::string& fileName)
{
    // mode already names the menu being loaded, while currentMode still names the old one.
    MenuLoader loader(mode == FirstMenu);
    loader.LoadMenuFile(fileName, entries, decorations, buttons);
    allShown = loader.settingsScreen;
    navEnabled = true;
    current = target = 0;
    menuBusy = false;
    if (!buttons.empty())
        buttons.front().sprite.Show(true);
    // Ordinary menus activate row 0 alone; a settings screen of six rows activates all six.
    for (size_t i = 0; i < entries.size() && (i == 0 || allShown); ++i)
        entries[i].Activate(true);
}

void MainMenu::ClearMenu()
{
    // Comes first, so that the hiding below does not reach objects a state load has destroyed.
    DropDeadSprites();
    for (MenuEntry& entry : entries)
    {
        entry.Activate(false);
        entry.sprite.Show(false);
    }
    // Panel buttons keep their images: the objects vanish with the next state anyway.
    for (MenuSprite& decoration : decorations)
        decoration.Show(false);
    tablePlate.Show(false);
    entries.clear();
    buttons.clear();
    decorations.clear();
}

// Steps the current row of a list and, by calling itself, the current row of its child list. nav
// is the list's hold on the keys: navEnabled for the top list, childFocus for a child list. Right
// hands the keys to the children and Left takes them back.
void MainMenu::EntryStep(MenuEntry& entry, int index, int count, bool& nav, int& listTarget,
                         float dt)
{
    // The table sits on the entry's panel image when it has one.
    for (const HighScoreTable& table : entry.highScores)
        table.Draw(entry.scrollViews.empty() ? nullptr : &entry.scrollViews.front().sprite);

    bool clicked = MenuInput::Released(0) && MenuInput::MouseOver(entry.sprite);
    bool chosen = MenuInput::PadPressed(PAD_A) && nav;
    if ((clicked || chosen) && !menuBusy && entry.sprite.IsVisible() &&
        (listTarget == index || listTarget == entry.childCurrent))
    {
        PerformAction(entry, index, nav);
        // Leaving at once keeps this same A press from also working the panel button that
        // FocusButtons has just focused.
        return;
    }

    if (entry.childFocus && MenuInput::PadPressed(PAD_DPAD_LEFT))
    {
        entry.childFocus = false;
        nav = true;
    }

    if (!entry.children.empty())
    {
        std::vector<MenuEntry>& children = entry.children;
        if (nav && MenuInput::PadPressed(PAD_DPAD_RIGHT))
        {
            entry.childFocus = true;
            nav = false;
        }
        entry.childCurrent = Clamp(entry.childCurrent, children.size());
        entry.childTarget = Clamp(entry.childTarget, children.size());
        EntryStep(children[size_t(entry.childCurrent)], entry.childCurrent, int(children.size()),
                  entry.childFocus, entry.childTarget, dt);
        entry.childTarget = Clamp(entry.childTarget, children.size());
        if (entry.childCurrent != entry.childTarget)
        {
            children[size_t(entry.childTarget)].Activate(true);
            children[size_t(entry.childCurrent)].Activate(false);
            entry.childCurrent = entry.childTarget;
        }
        for (size_t j = 0; j < children.size(); ++j)
            LayoutStep(children[j], int(j), entry.childTarget, entry.childFocus,
                       entry.childCurrent);
    }

    for (ScrollView& view : entry.scrollViews)
        view.Step(dt);
    // The selected entry's own widgets answer left and right.
    WidgetStep(entry, nav && !menuBusy, dt);

    if (menuBusy)
        return;
    // One row a press with no wrapping: Up on row 0 and Down on row count - 1 do nothing.
    if (nav && MenuInput::PadPressed(PAD_DPAD_UP) && index > 0)
        listTarget = index - 1;
    else if (nav && MenuInput::PadPressed(PAD_DPAD_DOWN) && index < count - 1)
        listTarget = index + 1;
}

// Sliders follow a held key, while selectors move one step a press. With sideways false the
// widgets ignore left and right but are still stepped, so the mouse works on rows that are not
// current.
void MainMenu::WidgetStep(MenuEntry& entry, bool sideways, float dt)
{
    for (MenuButton& slider : entry.sliders)
        slider.StepSlider(dt, sideways && MenuInput::PadHeld(PAD_DPAD_LEFT),
                          sideways && MenuInput::PadHeld(PAD_DPAD_RIGHT));
    for (size_t k = 0; k < entry.buttons.size(); ++k)
        ButtonStep(entry.buttons, k, &entry, dt);
    for (MenuButton& selector : entry.selectors)
        selector.StepSelector(sideways && MenuInput::PadPressed(PAD_DPAD_LEFT),
                              sideways && MenuInput::PadPressed(PAD_DPAD_RIGHT));
}

bool MainMenu::OverRow(const MenuEntry& entry) const
{
    if (MenuInput::MouseOver(entry.sprite))
        return true;
    // On a settings screen a slider, a selector or one of their arrows counts as part of its row,
    // so pointing at a value selects the row it belongs to.
    if (!allShown)
        return false;
    for (const std::vector<MenuButton>* widgets : {&entry.sliders, &entry.selectors})
        for (const MenuButton& widget : *widgets)
        {
            if (widget.sprite.IsVisible() && MenuInput::MouseOver(widget.sprite))
                return true;
            for (const MenuButton& arrow : widget.arrows)
                if (arrow.sprite.IsVisible() && MenuInput::MouseOver(arrow.sprite))
                    return true;
        }
    return false;
}

void MainMenu::TakeSelectionBack()
{
    // While a panel or a child list has the keys, LayoutStep ignores the pointer, so this is how
    // the mouse returns them to the top list. A resting pointer does not count, or it would undo
    // what the keys select.
    if (menuBusy || !MenuInput::MouseMoved())
        return;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        MenuEntry& entry = entries[i];
        if (!entry.sprite.IsVisible() || !OverRow(entry))
            continue;
        DropButtonFocus();
        for (MenuEntry& other : entries)
            other.childFocus = false;
        navEnabled = true;
        target = int(i);
        return;
    }
}

void MainMenu::DropButtonFocus()
{
    for (MenuEntry& entry : entries)
        for (MenuButton& button : entry.buttons)
            button.focused = false;
    for (MenuButton& button : buttons)
        button.focused = false;
}

void MainMenu::LayoutStep(MenuEntry& entry, int index, int& listTarget, bool nav, int listCurrent)
{
    if (!entry.sprite)
        return;
    bool over = OverRow(entry);
    // A moving pointer takes the selection, so the keys, the pad and the mouse share one.
    if (over && nav && MenuInput::MouseMoved() && entry.sprite.IsVisible() && !menuBusy)
        listTarget = index;
    // Set back to homeX in each pass before the shift below, so the shift does not add up.
    entry.sprite.SetX(entry.homeX);
    const float back = allShown ? settingsDimmed : dimmed;
    entry.sprite.SetColor(back, back, back, 1.0f);
    if (index == listTarget && nav)
    {
        // Inwards: the lists sit at the screen's edge and must stay inside the 4:3 picture.
        entry.sprite.SetX(entry.homeX + highlightShift * entry.sprite.Width());
        entry.sprite.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (!entry.caption.empty() && entry.sprite.IsVisible())
        MenuText::OnSprite(entry.caption, entry.sprite);
    // Holding the button over a row makes it the target, and current follows in the next pass. A
    // release over a row that is not yet both target and current, say row 2 while row 0 is
    // current, selects it and sets menuBusy; a release on the selected row is left to EntryStep,
    // which performs it.
    if (MenuInput::Held(0) && over)
        listTarget = index;
    else if (MenuInput::Released(0) && over && !menuBusy && entry.sprite.IsVisible() &&
             !(listTarget == index && listTarget == listCurrent))
    {
        listTarget = index;
        menuBusy = true;
    }
}

void MainMenu::ButtonStep(std::vector<MenuButton>& panel, size_t index, MenuEntry* owner, float dt)
{
    MenuButton& button = panel[index];
    if (button.focused)
    {
        if (MenuInput::PadPressed(PAD_DPAD_DOWN))
        {
            if (index + 1 < panel.size() && !button.stepped)
            {
                // The next button is stepped later in this same pass and would see the same Down
                // press. With three buttons, Down on the first would run on to the last; stepped
                // stops it at the second. Up needs no such mark, as the button before has already
                // had its step.
                panel[index + 1].stepped = true;
                panel[index + 1].focused = true;
                button.focused = false;
            }
        }
        else if (MenuInput::PadPressed(PAD_DPAD_UP) && index > 0)
        {
            panel[index - 1].focused = true;
            button.focused = false;
        }
        // B (or Escape) hands the keys back to the list the panel belongs to.
        if (MenuInput::PadPressed(PAD_B))
        {
            button.focused = false;
            navEnabled = true;
        }
    }

    if (button.type == MenuButton::VolumeSlider)
        button.StepSlider(dt, button.focused && MenuInput::PadHeld(PAD_DPAD_LEFT),
                          button.focused && MenuInput::PadHeld(PAD_DPAD_RIGHT));
    else if (button.type == MenuButton::ResolutionSelector)
        button.StepSelector(button.focused && MenuInput::PadPressed(PAD_DPAD_LEFT),
                            button.focused && MenuInput::PadPressed(PAD_DPAD_RIGHT));

    bool over = MenuInput::MouseOver(button.sprite);
    if (over && MenuInput::MouseMoved() && !button.focused && button.sprite.IsVisible())
    {
        // The hovered button is the one selection: its list lets go, as after Return on the
        // entry, and a panel's owner becomes the list's choice.
        DropButtonFocus();
        // DropButtonFocus does not go into child entries, so a child's own panel is cleared here.
        for (MenuButton& other : panel)
            other.focused = false;
        button.focused = true;
        const bool topPanel =
            &panel == &buttons || (owner && &panel == &owner->buttons && !entries.empty() &&
                                   owner >= &entries.front() && owner <= &entries.back());
        // True for the menu's own buttons or the panel of a top-level entry. Child entries live in
        // other vectors, so their panels leave navEnabled and target alone.
        if (topPanel)
        {
            navEnabled = false;
            // The owner's distance from the first entry is its row number; the menu's own buttons
            // belong to no row.
            if (&panel != &buttons)
                target = int(owner - &entries.front());
        }
    }
    float shifted = button.homeX + highlightShift * button.sprite.Width();
    button.sprite.SetX(button.focused ? shifted : button.homeX);
    if (button.focused)
        button.sprite.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    else
    {
        const float back = allShown ? settingsDimmed : dimmed;
        button.sprite.SetColor(back, back, back, dimmed);
    }
    // The toggle's two images share one place, so the second follows the first when it shifts.
    if (button.type == MenuButton::FullScreenToggle)
        button.altSprite.SetX(button.sprite.X());

    if ((MenuInput::Released(0) && over) || (MenuInput::PadPressed(PAD_A) && button.focused))
        if (PerformButton(button, owner))
            return;
    button.stepped = false;
}

void MainMenu::PerformAction(MenuEntry& entry, int index, bool& nav)
{
    switch (entry.action)
    {
    case MenuEntry::StartGame:
        // The career is set before the state is requested, so FollowCareer already knows the kind
        // of run when the level appears.
        StartRun(career);
        RequestState(GameState::Level1);
        mode = None;
        break;
    case MenuEntry::Quit:
        Quit();
        break;
    case MenuEntry::SelectLevel:
        // Only the five levels: a longer list must not start the intro or the end screens.
        if (index + 1 >= GameState::Level1 && index + 1 <= GameState::Level5)
        {
            // The state is the row plus one: row index 2 requests state 3. Such a run counts as
            // practice.
            career.StartPractice();
            RequestState(index + 1);
            mode = None;
        }
        break;
    case MenuEntry::ToMainMenu:
        mode = FirstMenu;
        RequestState(GameState::MainMenu);
        break;
    case MenuEntry::FocusButtons:
        if (!entry.buttons.empty())
            entry.buttons.front().focused = true;
        // Takes the keys from the list that owns this row, so Up and Down move the focus in the
        // panel and not the row.
        nav = false;
        break;
    case MenuEntry::Restart:
        mode = Restart;
        break;
    case MenuEntry::Resume:
        mode = Resume;
        break;
    case MenuEntry::ToControls:
        mode = Controls;
        break;
    case MenuEntry::ToOptions:
        // Options belong to the menu state. Update waits for that state to settle before it loads
        // them.
        RequestState(GameState::MainMenu);
        mode = Options;
        break;
    case MenuEntry::ToReplays:
        mode = Replays;
        break;
    default:
        break;
    }
}

// True ends the button's step at once. False lets ButtonStep go on and clear stepped, as after
// Apply, Quit or a type without an action here.
bool MainMenu::PerformButton(MenuButton& button, MenuEntry* owner)
{
    switch (button.type)
    {
    case MenuButton::StartGame:
        StartRun(career);
        RequestState(GameState::Level1);
        return true;
    case MenuButton::Quit:
        Quit();
        return false;
    case MenuButton::ToMainMenu:
        RequestState(GameState::MainMenu);
        mode = FirstMenu;
        return true;
    case MenuButton::ToOptions:
        RequestState(GameState::MainMenu);
        mode = Options;
        return true;
    case MenuButton::Restart:
        mode = Restart;
        return true;
    case MenuButton::Resume:
        mode = Resume;
        return true;
    case MenuButton::FullScreenToggle:
        button.ToggleFullScreen();
        return true;
    case MenuButton::Apply:
        // The display is switched first and the settings are saved after it.
        Apply(owner);
        if (gPlayerSettings)
            gPlayerSettings->Save();
        return false;
    default:
        return false;
    }
}

} // namespace Frame
