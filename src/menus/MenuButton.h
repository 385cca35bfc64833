#pragma once

#include "menus/MenuSprite.h"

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

    // Slider step: the arrows lower or raise the volume while the mouse holds them, one step per
    // tenth of a second; the pad flags do the same for a focused panel slider.
    void StepSlider(float dt, bool padLower, bool padRaise);
    // Selector step: a click on an arrow moves through the offered resolutions.
    void StepSelector(bool padDecrease, bool padIncrease);
    // Hands the slider value to the sound manager.
    void ApplyVolume() const;
    // Flips the chosen presentation; the display follows at Apply.
    void ToggleFullScreen();
    // Full-screen toggles show only the image of the current choice.
    void Show(bool on);

    template <class Visit> void ForEachSprite(Visit&& visit)
    {
        visit(sprite);
        visit(altSprite);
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

    // Resolution selector.
    int index = 0;
    std::vector<int> widths;
    std::vector<int> heights;

    // Volume slider, 0..255.
    int value = 0;
    float repeatTimer = 0.0f;
    bool isEffects = false;
};

} // namespace Frame
