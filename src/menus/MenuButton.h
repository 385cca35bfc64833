#pragma once

#include "menus/MenuSprite.h"

#include <string>
#include <vector>

namespace Frame
{

// A clickable image of a button panel. The options widgets use the same record: a volume
// slider or a resolution selector, held by an entry or sitting in a panel, is a button whose
// sprite is the label that places its value text and whose arrows change the value.
class MenuButton
{
public:
    enum Type
    {
        StartGame = 0,
        Quit = 1,
        ToMainMenu = 5,
        ToOptions = 6,
        Restart = 8,
        Resume = 9,
        FullScreenToggle = 10,
        Apply = 13,
        VolumeSlider = 14,
        ResolutionSelector = 15,
    };

    // Slider step: a press on an arrow (mouse, key or pad flag) moves the volume one step of
    // 5%; held, it ramps after a short wait. The bar fills to the value, its percentage beside.
    void StepSlider(float dt, bool padLower, bool padRaise);
    // Selector step: a click on an arrow moves through the offered resolutions. Draws the
    // choice on the label and, below it, what the display shows now.
    void StepSelector(bool padDecrease, bool padIncrease);
    // Keeps only the sizes that fit the desktop as a window, adds the desktop itself (full
    // screen, the picture letterboxed at the largest 4:3 that fits) and selects the size in use.
    void FitResolutions(int desktopWidth, int desktopHeight, int currentWidth, int currentHeight);
    // The choice's text, e.g. "1024 x 768" or "1920 x 1080 FULL SCREEN".
    std::string ChoiceText() const;
    // Hands the slider value to the sound manager.
    void ApplyVolume() const;
    // Flips the chosen presentation; the display follows at Apply.
    void ToggleFullScreen();
    // Full-screen toggles show only the image of the current choice.
    void Show(bool on);
    // Moves the button, its second image and its arrows down or up by dy world units.
    void MoveBy(float dy);

    template <class Visit> void ForEachSprite(Visit&& visit)
    {
        visit(sprite);
        visit(altSprite);
        visit(fill);
        for (MenuButton& arrow : arrows)
            arrow.ForEachSprite(visit);
    }

    MenuSprite sprite;
    MenuSprite altSprite;
    std::vector<MenuButton> arrows;
    bool focused = false;
    int type = 0;
    float homeX = 0.0f;
    bool stepped = false;
    // On a settings screen the row's own image names the widget and the display's state has a
    // line of its own at the foot of the screen; elsewhere the widget says both beside itself.
    bool onSettingsScreen = false;

    // Resolution selector. The desktop choice, when offered, is the last: shown with the
    // desktop's size, it runs full screen at the 4:3 size in widths/heights.
    int index = 0;
    std::vector<int> widths;
    std::vector<int> heights;
    int desktopIndex = -1;
    int desktopWidth = 0;
    int desktopHeight = 0;

    // Volume slider, 0..255, with its fill bar over the label.
    int value = 0;
    float repeatTimer = 0.0f;
    bool stepHeld = false;
    bool isEffects = false;
    MenuSprite fill;
};

} // namespace Frame
