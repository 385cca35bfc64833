/*
 * Builds a menu from text files that name one another, with LoadMenuFile at the root and each list
 * loader reading one kind of file. Values are told apart only by their order, so a reader must
 * consume each field, even one it does not use. Loaders that can reach each other pass on a
 * growing depth, which ends a circle of files at maxDepth. The firstMenu flag has to be set before
 * loading, since it shapes entries as they are read, while the settings layout runs last, over the
 * finished entries.
 */
#include "menus/MenuLoader.h"

#include "engine/ContentFaults.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "menus/MenuButton.h"
#include "menus/MenuEntry.h"
#include "menus/MenuSprite.h"
#include "objects/GameObjectFactory.h"
#include "platform/IWindowBackend.h"
#include "platform/WindowsSystem.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <fstream>

namespace Frame
{

namespace
{

constexpr float topX = -266.0f;
constexpr float midX = 0.0f;
constexpr float botX = -600.0f;
// Height of a list's first row, in ordinary lists and on a settings screen; later rows go down
// from it.
constexpr float listTop = 171.42857f;
// From the first entry down to the last one's centre, above the bottom edge.
constexpr float firstMenuRoom = 436.0f;
constexpr const char* fillArchetype = "VolumeFill.txt";
// From the label's end to the arrow's centre.
constexpr float arrowOffset = 30.0f;
constexpr int settingsKind = 4;
// A settings screen's rows: from the first one down to the last one's centre, and at most
// this far apart so a row's widgets stay near its name.
constexpr float settingsRoom = 400.0f;
constexpr float settingsMaxStep = 100.0f;

// Leaves the value alone when the read fails, so a truncated file gives no stray zeros.
bool ReadInt(std::istream& in, int& value)
{
    int read = 0;
    // A failed read also leaves the stream failed, so every later read from that file fails too
    // and the loops below come to an end.
    if (!(in >> read))
        return false;
    value = read;
    return true;
}

// A missing flag counts as 0, so an entry cut short simply lacks its remaining parts.
int ReadFlag(std::istream& in)
{
    int value = 0;
    ReadInt(in, value);
    return value;
}

// A list file's leading count; a missing file or a file without one is a content fault.
bool ReadCount(std::ifstream& in, const std::string& fileName, int& count)
{
    if (!in.is_open())
    {
        ContentFaults::Report(fileName, "cannot open the menu file");
        return false;
    }
    if (ReadInt(in, count))
        return true;
    ContentFaults::Report(fileName, "the menu file does not start with a count");
    return false;
}

// A file at exactly maxDepth still loads; one that names itself is opened again until its depth
// passes the limit.
bool TooDeep(int depth, const std::string& fileName)
{
    if (depth <= MenuLoader::maxDepth)
        return false;
    ContentFaults::Report(fileName, "menu files nest too deep; this one is left out");
    return true;
}

// Empty when nothing is left or an earlier read failed; the loaders take an empty archetype name
// as the end of the list.
std::string ReadWord(std::istream& in)
{
    std::string word;
    in >> word;
    return word;
}

// The arrows sit at the label's two ends, on its middle line, clear of the value drawn on it.
void PlaceArrows(MenuButton& widget)
{
    // The order in the arrow file matters: the first arrow goes left and lowers, the second goes
    // right and raises, a third sits on the label. A label 200 wide at x 0 puts them at -130, 130
    // and 0. The label must already be in its final place.
    const float x = widget.sprite.X();
    const float reach = widget.sprite.Width() / 2.0f + arrowOffset;
    const float xs[3] = {x - reach, x + reach, x};
    for (size_t k = 0; k < widget.arrows.size() && k < 3; ++k)
    {
        widget.arrows[k].sprite.SetPosition(xs[k], widget.sprite.Y());
        widget.arrows[k].homeX = widget.arrows[k].sprite.X();
    }
}

} // namespace

MenuSprite MenuLoader::CreateSprite(const std::string& archetype)
{
    // An empty handle is returned rather than a failure, so a record without an image still keeps
    // its other contents.
    if (!gFactory || archetype.empty())
        return MenuSprite();
    return MenuSprite(gFactory->Create(archetype));
}

void MenuLoader::LoadMenuFile(const std::string& fileName, std::vector<MenuEntry>& entries,
                              std::vector<MenuSprite>& decorations,
                              std::vector<MenuButton>& buttons)
{
    std::ifstream in(fileName);
    if (!in.is_open())
        ContentFaults::Report(fileName, "cannot open the menu file");
    int kind = 0;
    while (ReadInt(in, kind))
    {
        // This kind has no file name after it. It only sets the flag and is then skipped by the
        // range test below.
        if (kind == settingsKind)
            settingsScreen = true;
        // Just the number is skipped. A word after an unknown kind would make the next ReadInt
        // fail and end the menu there.
        if (kind < 1 || kind > 3)
            continue;
        std::string name = ReadWord(in);
        if (name.empty())
            break;
        if (kind == 1)
            for (MenuEntry& entry : LoadEntryList(name))
                entries.push_back(std::move(entry));
        else if (kind == 2)
            for (MenuSprite& decoration : LoadDecorations(name))
                decorations.push_back(decoration);
        else
            for (MenuButton& button : LoadButtonList(name))
                buttons.push_back(std::move(button));
    }
    // Done after the loop, so the settings mark may stand anywhere in the file.
    if (settingsScreen)
        LayOutSettings(entries);
}

// Spreads the rows evenly and carries each row's widgets along. It must run once per entry,
// because widgets are moved by an amount, not to a place.
void MenuLoader::LayOutSettings(std::vector<MenuEntry>& entries)
{
    const size_t count = entries.size();
    // Five rows are 100 apart and nine are 50 apart. Counting at least two rows avoids dividing by
    // zero for a single one.
    const float step =
        std::min(settingsMaxStep, settingsRoom / float(std::max<size_t>(count, 2) - 1));
    for (size_t i = 0; i < count; ++i)
    {
        MenuEntry& entry = entries[i];
        const float y = listTop - step * float(i);
        entry.sprite.SetPosition(entry.sprite.X(), y);
        for (std::vector<MenuButton>* widgets : {&entry.selectors, &entry.sliders, &entry.buttons})
            for (MenuButton& widget : *widgets)
            {
                // Loaded heights act as offsets from the row: a widget at 0 lands on the row's
                // middle, one at -60 stays 60 below it.
                widget.MoveBy(y);
                widget.onSettingsScreen = true;
            }
    }
}

// Each entry is an archetype, a placement word, six flags (scroll views, sub-list, high scores,
// sliders, buttons, selector), then visibility and action. A set flag is followed by a file name,
// except the one for high scores.
std::vector<MenuEntry> MenuLoader::LoadEntryList(const std::string& fileName, int depth)
{
    std::vector<MenuEntry> list;
    std::ifstream in(fileName);
    int count = 0;
    if (TooDeep(depth, fileName) || !ReadCount(in, fileName, count))
        return list;
    for (int i = 0; i < count; ++i)
    {
        std::string archetype = ReadWord(in);
        if (archetype.empty())
            break;
        MenuEntry entry;
        entry.sprite = CreateSprite(archetype);
        std::string place = ReadWord(in);
        // "Top:HIGH_SCORES" becomes the caption "HIGH SCORES" and the placement "Top".
        if (size_t colon = place.find(':'); colon != std::string::npos)
        {
            entry.caption = place.substr(colon + 1);
            std::replace(entry.caption.begin(), entry.caption.end(), '_', ' ');
            place.resize(colon);
        }
        // An unknown placement word sits in the middle.
        float x = place == "Top" ? topX : place == "Bot" ? botX : midX;
        if (ReadFlag(in))
            LoadScrollViews(ReadWord(in), entry);
        if (ReadFlag(in))
            entry.children = LoadEntryList(ReadWord(in), depth + 1);
        if (ReadFlag(in))
        {
            HighScoreTable table;
            // A table that fails to load is left out, so highScores holds loaded tables only.
            if (table.LoadPreferred())
                entry.highScores.push_back(std::move(table));
        }
        if (ReadFlag(in))
            LoadSliders(ReadWord(in), entry.sliders, depth + 1);
        if (ReadFlag(in))
            entry.buttons = LoadButtonList(ReadWord(in), depth + 1);
        if (ReadFlag(in))
        {
            MenuButton selector;
            if (LoadSelector(ReadWord(in), selector, depth + 1))
                entry.selectors.push_back(std::move(selector));
        }
        bool visible = ReadFlag(in) != 0;
        int action = -1;
        ReadInt(in, action);
        entry.action = action;

        // The main menu's entries share the room under the title, a seventh of the screen
        // apart while they fit.
        const float step =
            firstMenu ? std::min(600.0f / 7.0f, firstMenuRoom / float(std::max(count - 1, 1)))
                      : 600.0f / 8.0f;
        // In the main menu six entries are 85.7 apart, as 436 / 5 is more than that; seven are 436
        // / 6 = 72.7 apart. Other menus use 75. firstMenu belongs to the loader, so sub-lists of
        // the main menu are spaced and enlarged the same way.
        float y = listTop - step * float(i);
        entry.sprite.SetPosition(x, y);
        if (firstMenu && entry.sprite)
        {
            entry.sprite->size.x *= 1.25f;
            entry.sprite->size.y *= 1.25f;
        }
        entry.sprite.Show(visible);
        entry.homeX = entry.sprite.X();
        list.push_back(std::move(entry));
        // An entry cut short is kept with what was read, and the list ends with it. Merely
        // reaching the end of the file after the last number is not a failure.
        if (!in)
            break;
    }
    return list;
}

// Takes no depth, since a decoration file names archetypes and no further menu files. A missing
// visibility number means shown.
std::vector<MenuSprite> MenuLoader::LoadDecorations(const std::string& fileName)
{
    std::vector<MenuSprite> list;
    std::ifstream in(fileName);
    int count = 0;
    if (!ReadCount(in, fileName, count))
        return list;
    for (int i = 0; i < count; ++i)
    {
        std::string archetype = ReadWord(in);
        if (archetype.empty())
            break;
        MenuSprite decoration = CreateSprite(archetype);
        int visible = 1;
        ReadInt(in, visible);
        decoration.Show(visible != 0);
        list.push_back(decoration);
    }
    return list;
}

std::vector<MenuButton> MenuLoader::LoadButtonList(const std::string& fileName, int depth)
{
    std::vector<MenuButton> list;
    std::ifstream in(fileName);
    int count = 0;
    if (TooDeep(depth, fileName) || !ReadCount(in, fileName, count))
        return list;
    int type = 0;
    // The count is compared with the buttons made, not the records read: one slider record can add
    // several, and a selector that fails to load adds none. The test runs between records, so a
    // slider file can carry the list past the count.
    while (int(list.size()) < count && ReadInt(in, type))
    {
        if (type == MenuButton::VolumeSlider)
        {
            LoadSliders(ReadWord(in), list, depth + 1);
            continue;
        }
        MenuButton button;
        button.type = type;
        if (type == MenuButton::ResolutionSelector)
        {
            if (!LoadSelector(ReadWord(in), button, depth + 1))
                continue;
        }
        else
        {
            std::string archetype = ReadWord(in);
            if (archetype.empty())
                break;
            button.sprite = CreateSprite(archetype);
            // Only this type has a second archetype in its record.
            if (type == MenuButton::FullScreenToggle)
                button.altSprite = CreateSprite(ReadWord(in));
            int visible = 1, unused = 0;
            ReadInt(in, visible);
            // Read just to step past it; otherwise it would be taken for the next button's type.
            ReadInt(in, unused);
            button.sprite.Show(visible != 0);
            // The second image starts hidden; MenuButton::Show later picks the one that fits the
            // current choice.
            button.altSprite.Show(false);
        }
        button.homeX = button.sprite.X();
        list.push_back(std::move(button));
    }
    return list;
}

void MenuLoader::LoadScrollViews(const std::string& fileName, MenuEntry& entry)
{
    std::ifstream in(fileName);
    int count = 0;
    if (!ReadCount(in, fileName, count))
        return;
    for (int i = 0; i < count; ++i)
    {
        std::string archetype = ReadWord(in);
        if (archetype.empty())
            break;
        ScrollView view;
        view.sprite = CreateSprite(archetype);
        // The scrollable flag comes before visibility here, and a missing one means fixed.
        bool scrollable = ReadFlag(in) != 0;
        int visible = 1;
        ReadInt(in, visible);
        view.SetScrollable(scrollable);
        view.sprite.Show(visible != 0);
        entry.scrollViews.push_back(view);
    }
}

// Appends to the given list, so a panel can mix sliders with its other buttons. The labels are
// stacked by their position in this file: a height of 30 gives y 0, -60 and -120.
void MenuLoader::LoadSliders(const std::string& fileName, std::vector<MenuButton>& sliders,
                             int depth)
{
    std::ifstream in(fileName);
    int count = 0;
    if (TooDeep(depth, fileName) || !ReadCount(in, fileName, count))
        return;
    for (int i = 0; i < count; ++i)
    {
        std::string archetype = ReadWord(in);
        if (archetype.empty())
            break;
        MenuButton slider;
        slider.type = MenuButton::VolumeSlider;
        slider.sprite = CreateSprite(archetype);
        slider.isEffects = ReadFlag(in) != 0;
        // Arrows are ordinary buttons from a list file of their own, which is why the depth goes
        // on growing here.
        slider.arrows = LoadButtonList(ReadWord(in), depth + 1);
        slider.sprite.Show(false);
        // Stacked downwards from the label's own place.
        slider.sprite.SetPosition(slider.sprite.X(), -2.0f * slider.sprite.Height() * float(i));
        slider.fill = CreateSprite(fillArchetype);
        slider.fill.Show(false);
        // Comes after the label has been stacked, because the arrows take their height from it.
        PlaceArrows(slider);
        // Without a sound manager the slider starts at 0.
        if (gSound)
            slider.value = slider.isEffects ? gSound->GetEffectsVolume() : gSound->GetMusicVolume();
        slider.homeX = slider.sprite.X();
        sliders.push_back(std::move(slider));
    }
}

// The file holds the label's archetype, the arrows' file, then pairs of width and height up to its
// end. False tells the caller to drop the selector.
bool MenuLoader::LoadSelector(const std::string& fileName, MenuButton& selector, int depth)
{
    std::ifstream in(fileName);
    std::string archetype, arrowFile;
    if (TooDeep(depth, fileName))
        return false;
    if (!(in >> archetype >> arrowFile))
    {
        ContentFaults::Report(fileName, in.is_open() ? "the selector file needs two file names"
                                                     : "cannot open the menu file");
        return false;
    }
    // An entry's selector arrives with the default type 0, so the type is set here and not left to
    // the caller.
    selector.type = MenuButton::ResolutionSelector;
    selector.sprite = CreateSprite(archetype);
    selector.arrows = LoadButtonList(arrowFile, depth + 1);
    int width = 0, height = 0;
    // A last width without a height is dropped, which keeps the two lists equally long.
    while (ReadInt(in, width) && ReadInt(in, height))
    {
        selector.widths.push_back(width);
        selector.heights.push_back(height);
    }
    // Zeros stand for an unknown desktop and make FitResolutions keep each size from the file.
    int deskWidth = 0, deskHeight = 0;
    if (gWindows && gWindows->window)
        gWindows->window->GetDesktopSize(deskWidth, deskHeight);
    selector.FitResolutions(deskWidth, deskHeight, gGraphics ? gGraphics->width : 800,
                            gGraphics ? gGraphics->height : 600);
    selector.sprite.Show(false);
    // The arrows were loaded at their own positions and are moved to the label's ends only here.
    PlaceArrows(selector);
    selector.homeX = selector.sprite.X();
    return true;
}

} // namespace Frame
