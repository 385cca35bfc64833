#pragma once

#include "engine/ISystem.h"
#include "menus/Career.h"
#include "menus/ControlsScreen.h"
#include "menus/MenuButton.h"
#include "menus/MenuEntry.h"
#include "menus/MenuSprite.h"
#include "menus/NameEntry.h"

#include <string>
#include <vector>

namespace Frame
{

// Runs the full-screen menus: the main menu, the options and the in-level pause menu. Each is
// read from a menu file; the system lays out its images, follows the mouse and the pad and
// carries out the chosen entry or button.
class MainMenu : public ISystem
{
public:
    enum Mode
    {
        FirstMenu = 1,
        Options = 2,
        Restart = 3,
        Resume = 4,
        None = 5,
        Pause = 6,
        // A finished run made the table: the player types a name.
        EnterName = 7,
        // The saved replays are listed (by the replay theatre, over the bare menu background).
        Replays = 8,
        // The controls screen, from the options.
        Controls = 9,
    };

    MainMenu() = default;
    ~MainMenu() override;

    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "MainMenu"; }

    // Appends the menu file's lists and selects the first entry.
    void LoadMenu(const std::string& fileName);
    // Drops every record; the objects stay, hidden, until the next state load.
    void ClearMenu();

    // The requested mode: game logic and the menu's own entries and buttons write it, and
    // the next Update switches to it.
    int mode = None;
    int& requestedMode = mode;
    int currentMode = None;
    std::vector<MenuSprite> decorations;
    std::vector<MenuEntry> entries;
    std::vector<MenuButton> buttons;
    bool navEnabled = false;
    int current = 0;
    int target = 0;
    // A click landed on an entry other than the selected one: it selects, and nothing may be
    // chosen until the selection has moved (the next pass).
    bool menuBusy = false;
    // A settings screen: every entry's widgets stay on show, not only the selected one's.
    bool allShown = false;
    Career career;
    NameEntry nameEntry;
    ControlsScreen controls;
    // Covers the baked controls tables when the player's bindings differ from them.
    MenuSprite tablePlate;
    // The next main menu opens on the high scores.
    bool showScores = false;
    // The main menu's entry chosen last; coming back from the screen it opened selects it again.
    int firstMenuChoice = 0;

private:
    void EnterMode(int newMode);
    // The career's view of this pass, and its scores on the death and win screens.
    void FollowCareer();
    void StepNameEntry();
    // Escape or B with nothing focused leaves the options for the main menu.
    bool BackFromOptions();
    // The pause sheet's and How to Play's tables with the player's bindings.
    void ShowBindingsTables();
    void EntryStep(MenuEntry& entry, int index, int count, bool& nav, int& listTarget, float dt);
    void LayoutStep(MenuEntry& entry, int index, int& listTarget, bool nav, int listCurrent);
    // The entry's sliders, panel and selectors; the pad steers them only when `sideways`.
    void WidgetStep(MenuEntry& entry, bool sideways, float dt);
    // Over the entry's image or, on a settings screen, over one of its sliders or selectors.
    bool OverRow(const MenuEntry& entry) const;
    // A pointer moving onto a top-level entry takes the selection from any panel or sub-list.
    void TakeSelectionBack();
    // No panel button of the menu keeps the selection.
    void DropButtonFocus();
    void ButtonStep(std::vector<MenuButton>& panel, size_t index, MenuEntry* owner, float dt);
    void PerformAction(MenuEntry& entry, int index, bool& nav);
    // True when the effect ends the button's step.
    bool PerformButton(MenuButton& button, MenuEntry* owner);
    // Forgets the sprites whose objects were destroyed; true when the menu lost every object.
    bool DropDeadSprites();
    template <class Visit> void ForEachSprite(Visit&& visit);
};

extern MainMenu* gMainMenu;

} // namespace Frame
