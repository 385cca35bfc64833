/*
 * Steps, draws and moves menu buttons and the two options widgets built on them. A step merges the
 * pad flags it is given with the mouse over the arrows, changes value or index, then draws text
 * from the result. A new volume goes to gSound at once, while a chosen resolution just stays in
 * index. The full-screen choice is not kept in the button: ToggleFullScreen and Show share
 * gGraphics->fullScreen. FitResolutions settles the size lists and index, so it comes before the
 * first selector step.
 */
#include "menus/MenuButton.h"

#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "menus/MenuInput.h"
#include "menus/MenuText.h"
#include "platform/IWindowBackend.h"
#include "platform/WindowsSystem.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <string>

namespace Frame
{

namespace
{

// The first step comes with the press; holding repeats after a wait, then quickly.
constexpr float firstRepeat = 0.4f;
constexpr float repeatDelay = 0.08f;
constexpr int stepPercent = 5;
constexpr int maxVolume = 255;
// The settings screen's foot, under its last row.
constexpr float statusLineY = -278.0f;
// Room kept for the window's frame and the desktop's panels when a window must fit.
constexpr int windowMargin = 48;

// Rounds to the nearest whole percent: 128 gives 12927 / 255 = 50.
int Percent(int value)
{
    return (value * 100 + maxVolume / 2) / maxVolume;
}

// One step from the nearest multiple of the step, so every press lands on a round figure.
int StepVolume(int value, int direction)
{
    // A volume of 100 reads as 39%, which snaps to 40, so one step up gives 45 and is stored as
    // 115.
    int percent = (Percent(value) + stepPercent / 2) / stepPercent * stepPercent;
    percent = std::clamp(percent + direction * stepPercent, 0, 100);
    // Rounding to the nearest unit is off by less than a fifth of a percent, so Percent reads the
    // same multiple back and steps do not drift.
    return (percent * maxVolume + 50) / 100;
}

} // namespace

void MenuButton::StepSlider(float dt, bool padLower, bool padRaise)
{
    if (!arrows.empty())
    {
        bool lower = padLower || (MenuInput::Held(0) && MenuInput::MouseOver(arrows[0].sprite));
        bool raise = padRaise || (arrows.size() > 1 && MenuInput::Held(0) &&
                                  MenuInput::MouseOver(arrows[1].sprite));
        // Both directions at once cancel out and count as a release.
        int direction = lower == raise ? 0 : lower ? -1 : 1;
        if (direction == 0)
            stepHeld = false;
        else if (!stepHeld || (repeatTimer -= dt) <= 0.0f)
        {
            // stepHeld still tells of the previous pass here, so it is read before it is set: the
            // first step waits 0.4 s, later ones 0.08 s. The timer is reset, not carried over, so
            // a long dt still gives one step a call.
            repeatTimer = stepHeld ? repeatDelay : firstRepeat;
            stepHeld = true;
            value = StepVolume(value, direction);
            ApplyVolume();
        }
    }
    if (!sprite)
        return;
    if (fill)
    {
        // The fill grows from the bar's left end.
        float width = sprite.Width() * float(value) / float(maxVolume);
        fill->size.x = width > 0.0f ? width : 0.0f;
        fill->size.y = sprite.Height() * 0.6f;
        // Positions are centres, so the fill's centre shifts with its width. A bar 200 wide at x 0
        // with value 51 gets a fill 40 wide centred on -80, from -100 to -60.
        fill.SetPosition(sprite.X() - sprite.Width() / 2.0f + width / 2.0f, sprite.Y());
        // Show never turns the fill on, only off; this line brings it back once the label is
        // visible.
        fill.Show(sprite.IsVisible() && value > 0);
    }
    if (sprite.IsVisible() && !onSettingsScreen)
        MenuText::OnSprite(isEffects ? "EFFECTS VOLUME" : "MUSIC VOLUME", sprite, 0.0f,
                           sprite.Height() + 8.0f);
    if (sprite.IsVisible())
        MenuText::Left(std::to_string(Percent(value)) + "%",
                       sprite.X() + sprite.Width() / 2.0f + 60.0f, sprite.Y());
}

void MenuButton::StepSelector(bool padDecrease, bool padIncrease)
{
    int count = int(std::min(widths.size(), heights.size()));
    if (!arrows.empty())
    {
        // A release, not a hold, so one click moves one size. Decrease wins over increase, and the
        // list stops at both ends.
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
    if (count == 0 || !sprite || !sprite.IsVisible())
        return;
    MenuText::OnSprite(ChoiceText(), sprite);
    // What the display really shows, which the choice only becomes at Apply.
    int pixelWidth = 0, pixelHeight = 0;
    bool full = false;
    if (gWindows && gWindows->window)
    {
        gWindows->window->GetPixelSize(pixelWidth, pixelHeight);
        // The window's own state: the toggle's choice is not the display's until Apply.
        full = gWindows->window->IsFullScreen();
    }
    const std::string now = std::string("NOW: ") + (full ? "FULL SCREEN " : "WINDOW ") +
                            std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight);
    // A 1440 x 1080 picture in a 1920 x 1080 window differs in width, so the picture's size is
    // reported as well.
    const bool letterboxed =
        gGraphics && (gGraphics->width != pixelWidth || gGraphics->height != pixelHeight);
    const std::string picture = letterboxed ? "PICTURE " + std::to_string(gGraphics->width) +
                                                  " x " + std::to_string(gGraphics->height)
                                            : std::string();
    if (onSettingsScreen)
    {
        MenuText::Centred(letterboxed ? now + ", " + picture : now, 0.0f, statusLineY);
        return;
    }
    MenuText::OnSprite(now, sprite, 0.0f, -sprite.Height() - 10.0f);
    if (letterboxed)
        MenuText::OnSprite(picture, sprite, 0.0f, -sprite.Height() - 35.0f);
}

// On a 1920 x 1080 desktop a window may be up to 1032 high: 1280 x 1024 stays, 1600 x 1200 goes.
// The desktop choice is then added as 1440 x 1080, the height being min(1080, 1440).
void MenuButton::FitResolutions(int deskWidth, int deskHeight, int currentWidth, int currentHeight)
{
    size_t count = std::min(widths.size(), heights.size());
    widths.resize(count);
    heights.resize(count);
    // With the desktop's size unknown the list stays as loaded and desktopIndex is not set, so no
    // full-screen choice is offered.
    if (deskWidth > 0 && deskHeight > 0)
    {
        std::vector<int> keptW, keptH;
        for (size_t i = 0; i < count; ++i)
            if (widths[i] <= deskWidth && heights[i] <= deskHeight - windowMargin)
            {
                keptW.push_back(widths[i]);
                keptH.push_back(heights[i]);
            }
        // The largest 4:3 picture the desktop holds, letterboxed in full screen.
        int pictureHeight = std::min(deskHeight, deskWidth * 3 / 4);
        keptW.push_back(pictureHeight * 4 / 3);
        keptH.push_back(pictureHeight);
        widths = keptW;
        heights = keptH;
        desktopIndex = int(widths.size()) - 1;
        desktopWidth = deskWidth;
        desktopHeight = deskHeight;
    }
    // With no match the first size is selected. A size can stand in the list twice: on a 1280 x
    // 1024 desktop, 1280 x 960 fits as a window and is also the desktop's picture.
    index = 0;
    for (size_t i = 0; i < widths.size(); ++i)
        if (widths[i] == currentWidth && heights[i] == currentHeight)
        {
            // In a window the same size is the plain choice, not the desktop's.
            index = int(i);
            break;
        }
}

std::string MenuButton::ChoiceText() const
{
    if (index < 0 || size_t(index) >= widths.size() || size_t(index) >= heights.size())
        return std::string();
    // The stored pair is the 4:3 picture, so the desktop's own size is shown instead. A
    // desktopIndex of -1 cannot match, as negative indexes have already returned.
    if (index == desktopIndex)
        return std::to_string(desktopWidth) + " x " + std::to_string(desktopHeight) +
               " FULL SCREEN";
    return std::to_string(widths[size_t(index)]) + " x " + std::to_string(heights[size_t(index)]);
}

void MenuButton::ApplyVolume() const
{
    if (!gSound)
        return;
    // An effects step also plays a shot, once for each repeat while an arrow is held.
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
        sprite.Show(on);
        if (type == FullScreenToggle)
            altSprite.Show(false);
    }
    for (MenuButton& arrow : arrows)
        arrow.sprite.Show(on);
    if (!on)
        fill.Show(false);
}

// The fill is left out because StepSlider places it from the label on every pass. Only y changes,
// so homeX stays valid.
void MenuButton::MoveBy(float dy)
{
    sprite.SetPosition(sprite.X(), sprite.Y() + dy);
    if (altSprite)
        altSprite.SetPosition(altSprite.X(), altSprite.Y() + dy);
    for (MenuButton& arrow : arrows)
        arrow.MoveBy(dy);
}

} // namespace Frame
