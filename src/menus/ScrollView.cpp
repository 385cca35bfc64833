#include "menus/ScrollView.h"

#include "graphics/Sprite.h"
#include "menus/MenuInput.h"

#include <algorithm>
#include <cmath>

namespace Frame
{

namespace
{

constexpr int stickDeadZone = 3924;
constexpr float dragThreshold = 0.2f;
// Texture rows a wheel notch moves.
constexpr float wheelStep = 40.0f;
// Scrolling by itself starts after this long alone, at this many rows a second, and rests this
// long at the bottom before starting over.
constexpr float autoDelay = 1.5f;
constexpr float autoSpeed = 30.0f;
constexpr float bottomRest = 2.5f;

} // namespace

void ScrollView::SetScrollable(bool on)
{
    scrollable = on;
    if (on && sprite)
    {
        sprite->scrollStart = sprite->size.y / 2.0f;
        sprite->scrollEnd = 0.0f;
    }
}

void ScrollView::Step(float dt)
{
    if (!scrollable || !sprite)
        return;
    float movement = MenuInput::MouseMovementY();
    int stick = MenuInput::StickY();
    bool over = MenuInput::MouseOver(sprite);
    bool manual = true;
    if ((MenuInput::Held(0) && over) || stick < -stickDeadZone)
        speed = (movement > dragThreshold || movement < -dragThreshold) ? movement / 2.0f : 2.0f;
    else if ((MenuInput::Held(1) && over) || stick > stickDeadZone)
        speed = std::fabs(movement) > dragThreshold ? movement / 2.0f : -2.0f;
    else
    {
        speed = speed * dt;
        manual = false;
    }
    float shift = float(int(speed));
    // The wheel turned away from the player goes back towards the top.
    if (int notches = MenuInput::Wheel(); notches != 0)
    {
        shift -= wheelStep * float(notches);
        manual = true;
    }

    // The window shows half the texture: its top row runs from 0 to half the height.
    const float bottom = sprite->size.y / 2.0f;
    float top = sprite->scrollEnd;
    idle = manual ? 0.0f : idle + dt;
    if (manual)
        top += shift;
    else if (idle > autoDelay)
    {
        if (top < bottom)
            top += autoSpeed * dt;
        else if ((atBottom += dt) > bottomRest)
        {
            top = 0.0f;
            atBottom = 0.0f;
        }
    }
    top = std::clamp(top, 0.0f, bottom);
    sprite->scrollEnd = top;
    sprite->scrollStart = top + bottom;
}

} // namespace Frame
