/*
 * Scrolls a texture window by shifting its start and end together, so its height stays the same.
 * Step turns mouse or stick input into a speed and moves both edges by it. It does nothing while
 * scrollable is off or there is no sprite.
 */
#include "menus/ScrollView.h"

#include "graphics/Sprite.h"
#include "menus/MenuInput.h"

#include <cmath>

namespace Frame
{

namespace
{

constexpr int stickDeadZone = 3924;
constexpr float dragThreshold = 0.2f;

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
    if ((MenuInput::Held(0) && over) || stick < -stickDeadZone)
        speed = (movement > dragThreshold || movement < -dragThreshold) ? movement / 2.0f : 2.0f;
    else if ((MenuInput::Held(1) && over) || stick > stickDeadZone)
        speed = std::fabs(movement) > dragThreshold ? movement / 2.0f : -2.0f;
    else
        speed = speed * dt;
    // The cast cuts toward zero, so a speed of 2.7 moves the window by 2 and 0.4 leaves it still.
    int shift = int(speed);
    sprite->scrollStart += float(shift);
    sprite->scrollEnd += float(shift);
}

} // namespace Frame
