#pragma once

#include <string>
#include <vector>

namespace Frame
{

class MenuButton;
class MenuEntry;
class MenuSprite;

// Reads the menu files: a menu file names entry lists, decoration files and button lists, and
// those name the files of their sub-lists, scroll views and options widgets. Every image is an
// object made by the factory from the archetype file the menu file names.
//
// The formats, as whitespace-separated tokens (flags are 0 or 1, counts come first):
//   menu file       records of KIND FILE: 1 entry list, 2 decorations, 3 button list; a
//                   kind 4 alone (no file) makes it a settings screen (see LayOutSettings)
//   entry list      N, then per entry: IMAGE Top|Mid|Bot SCROLL [FILE] CHILDREN [FILE]
//                   HIGHSCORES SLIDERS [FILE] BUTTONS [FILE] SELECTOR [FILE] VISIBLE ACTION;
//                   a file name follows each non-zero flag except HIGHSCORES ("HighScores.txt")
//   decorations     N, then IMAGE VISIBLE pairs
//   button list     N, then records until N buttons: TYPE IMAGE VISIBLE UNUSED;
//                   type 10 has two images (windowed, full screen); 14 FILE adds the sliders of
//                   a slider file, 15 FILE the selector of a selector file
//   scroll views    N, then IMAGE SCROLLABLE VISIBLE
//   slider file     N, then LABEL ISEFFECTS ARROWLIST
//   selector file   LABEL ARROWLIST, then WIDTH HEIGHT pairs to the end of the file
// Entry actions: 0 start, 1 quit, 2 start the level of the entry's place, 5 main menu, 6 hand
// the pad to the entry's buttons, 8 restart, 9 resume. Button types: 0 start, 1 quit, 5 main
// menu, 6 options, 8 restart, 9 resume, 10 full-screen toggle, 13 apply.
class MenuLoader
{
public:
    // The first menu spaces its entries by sevenths and draws them a quarter larger.
    explicit MenuLoader(bool firstMenuLayout) : firstMenu(firstMenuLayout) {}

    void LoadMenuFile(const std::string& fileName, std::vector<MenuEntry>& entries,
                      std::vector<MenuSprite>& decorations, std::vector<MenuButton>& buttons);
    std::vector<MenuEntry> LoadEntryList(const std::string& fileName, int depth = 0);
    std::vector<MenuSprite> LoadDecorations(const std::string& fileName);
    std::vector<MenuButton> LoadButtonList(const std::string& fileName, int depth = 0);
    void LoadScrollViews(const std::string& fileName, MenuEntry& entry);
    // Appends one volume slider per record of the file.
    void LoadSliders(const std::string& fileName, std::vector<MenuButton>& sliders, int depth = 0);
    // The sizes offered are those that fit the desktop, plus the desktop itself.
    bool LoadSelector(const std::string& fileName, MenuButton& selector, int depth = 0);

    static MenuSprite CreateSprite(const std::string& archetype);

    // A settings screen shows every row's widgets at once: the rows share the room under the
    // heading, and the positions in the widgets' files are taken from their row's middle line.
    static void LayOutSettings(std::vector<MenuEntry>& entries);

    // The menu file asked for a settings screen (kind 4).
    bool settingsScreen = false;

    // Files may name each other; nesting deeper than this is a loop in the content.
    static constexpr int maxDepth = 8;

private:
    bool firstMenu;
};

} // namespace Frame
