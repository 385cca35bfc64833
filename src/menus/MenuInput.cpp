/*
 * Answers the menus' input questions from gInput and keeps no state of its own. Pad questions
 * merge the keyboard's menu keys with the pad under one button mask, so callers need not know
 * which was used.
 */
#include "menus/MenuInput.h"

#include "graphics/Sprite.h"
#include "menus/MenuSprite.h"
#include "objects/Transform.h"
#include "physics/Geometry.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"

namespace Frame
{

// Only place and size are tested, not whether the sprite is visible; a handle without an object or
// transform is never hit.
bool MenuInput::MouseOver(const MenuSprite& handle)
{
    Sprite* sprite = handle.get();
    if (!gInput || !sprite || !sprite->transform)
        return false;
    return PointInRect(gInput->GetMousePosition(), sprite->transform->position, sprite->size.x,
                       sprite->size.y);
}

bool MenuInput::Released(int button)
{
    return gInput && gInput->IsMouseButtonReleased(button);
}

bool MenuInput::Held(int button)
{
    return gInput && gInput->IsMouseButtonDown(button);
}

bool MenuInput::PadPressed(uint16_t mask)
{
    if (!gInput)
        return false;
    // The keys are tested apart from the pad, so they work with none attached.
    return (gInput->MenuKeysTriggered() & mask) != 0 ||
           (gInput->gamepad && gInput->gamepad->IsButtonTriggered(mask));
}

bool MenuInput::PadHeld(uint16_t mask)
{
    if (!gInput)
        return false;
    return (gInput->MenuKeysDown() & mask) != 0 ||
           (gInput->gamepad && gInput->gamepad->IsButtonDown(mask));
}

int MenuInput::Wheel()
{
    return gInput ? gInput->MouseWheel() : 0;
}

bool MenuInput::MouseMoved()
{
    if (!gInput)
        return false;
    const Vector2 moved = gInput->GetMouseVelocity();
    return moved.x != 0.0f || moved.y != 0.0f;
}

float MenuInput::MouseMovementY()
{
    return gInput ? gInput->GetMouseVelocity().y : 0.0f;
}

int MenuInput::StickY()
{
    return gInput ? gInput->padState.thumbLY : 0;
}

} // namespace Frame
