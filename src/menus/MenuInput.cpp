/*
 * Answers the menus' mouse and pad questions from the global input system, keeping nothing between
 * calls.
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

bool MenuInput::MouseOver(const MenuSprite& handle)
{
    // A handle that has dropped its object gives null here and cannot be hovered. Visibility is
    // not tested, so a caller that cares about hidden sprites must check that itself.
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
    // The pad pointer is tested separately, because the input system can exist without one.
    return gInput && gInput->gamepad && gInput->gamepad->IsButtonTriggered(mask);
}

bool MenuInput::PadHeld(uint16_t mask)
{
    return gInput && gInput->gamepad && gInput->gamepad->IsButtonDown(mask);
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
