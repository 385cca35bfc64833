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
    // Held by an entry, the selector's arrows sit 30 units lower than in a panel.
    bool LoadSelector(const std::string& fileName, MenuButton& selector, bool entryForm,
                      int depth = 0);

    static MenuSprite CreateSprite(const std::string& archetype);

    // Files may name each other; nesting deeper than this is a loop in the content.
    static constexpr int maxDepth = 8;

private:
    bool firstMenu;
};

} // namespace Frame
