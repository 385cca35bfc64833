/*
 * Steps and draws the options widgets and switches panel images on and off. A slider or selector
 * step takes the mouse on its arrows or the caller's pad flags, changes the stored value or index,
 * then adds the result as text beside the label. Slider changes go on to the sound manager, while
 * the full-screen flag lives in the graphics system and decides which of a toggle's two images is
 * shown.
 */
#include "menus/MenuButton.h"

#include "graphics/Graphics.h"
#include "graphics/ScreenText.h"
#include "menus/MenuInput.h"
#include "platform/WindowsSystem.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cstdio>

namespace Frame
{

namespace
{

constexpr float repeatDelay = 0.1f;
// One percent of the 0..255 range.
constexpr float volumeStep = 2.55f;

void AddText(const char* text, int left, int top)
{
    if (gScreenText)
        gScreenText->AddText(text, left, top, 0);
}

} // namespace

void MenuButton::StepSlider(float dt, bool padLower, bool padRaise)
{
    if (!arrows.empty())
    {
        // Arrow 0 lowers and arrow 1 raises; lowering wins when both are asked for.
        bool lower = padLower || (MenuInput::Held(0) && MenuInput::MouseOver(arrows[0].sprite));
        bool raise = padRaise || (arrows.size() > 1 && MenuInput::Held(0) &&
                                  MenuInput::MouseOver(arrows[1].sprite));
        // While the timer runs, input is ignored, and the pass that brings it to zero only counts
        // down; the next pass may step.
        if (repeatTimer > 0.0f)
            repeatTimer -= dt;
        else if (lower)
        {
            // Truncation makes the steps uneven (100 gives 97); the scale ends at 0 and 255.
            value = std::max(0, int(float(value) - volumeStep));
            repeatTimer = repeatDelay;
            ApplyVolume();
        }
        else if (raise)
        {
            // Truncation makes an upward step 2, so 100 gives 102, while a downward step takes 3.
            value = std::min(255, int(float(value) + volumeStep));
            repeatTimer = repeatDelay;
            ApplyVolume();
        }
    }
    if (!sprite)
        return;
    // Sprites are placed from the centre with y upwards, text from the top left corner: in an 800
    // by 600 window a label at 0, 0 with width 100 puts its text at 500, 300.
    float halfWidth = gWindows ? gWindows->width / 2.0f : 400.0f;
    float halfHeight = gWindows ? gWindows->height / 2.0f : 300.0f;
    char text[16];
    std::snprintf(text, sizeof text, "%i", int(float(value) / 255.0f * 100.0f));
    AddText(text, int(sprite.X()) + int(halfWidth) + int(sprite.Width()),
            int(-sprite.Y()) + int(halfHeight));
}

void MenuButton::StepSelector(bool padDecrease, bool padIncrease)
{
    // The shorter list sets the count, so an index below it is valid in both.
    int count = int(std::min(widths.size(), heights.size()));
    if (!arrows.empty())
    {
        bool decrease =
            padDecrease || (MenuInput::Released(0) && MenuInput::MouseOver(arrows[0].sprite));
        bool increase = padIncrease || (arrows.size() > 1 && MenuInput::Released(0) &&
                                        MenuInput::MouseOver(arrows[1].sprite));
        if (decrease)
        {
            if (index > 0)
                --index;
        }
        else if (increase && index + 1 < count)
            ++index;
    }
    if (count == 0 || !sprite)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%i x %i", widths[size_t(index)], heights[size_t(index)]);
    AddText(text, int(sprite.X()) + int(sprite.Width()) + 400, int(-sprite.Y()) + 285);
}

void MenuButton::ApplyVolume() const
{
    // This runs after a clamped step too, so holding an arrow at the end of the range still plays
    // the effect.
    if (!gSound)
        return;
    if (isEffects)
    {
        gSound->PlayEffect(gSound->playerShot);
        gSound->SetEffectsVolume(value);
    }
    else
        gSound->SetMusicVolume(value);
}

void MenuButton::ToggleFullScreen()
{
    if (!gGraphics)
        return;
    gGraphics->fullScreen = !gGraphics->fullScreen;
    sprite.Show(!gGraphics->fullScreen);
    altSprite.Show(gGraphics->fullScreen);
}

void MenuButton::Show(bool on)
{
    if (type == FullScreenToggle && on)
    {
        bool full = gGraphics && gGraphics->fullScreen;
        sprite.Show(!full);
        altSprite.Show(full);
    }
    else
    {
        // Hiding a toggle must clear both images, since either may be the one on show.
        sprite.Show(on);
        if (type == FullScreenToggle)
            altSprite.Show(false);
    }
    for (MenuButton& arrow : arrows)
        arrow.sprite.Show(on);
}

} // namespace Frame
