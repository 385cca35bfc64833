/*
 * Gives a menu entry its clickable box. The size is read from the stream, the centre is taken from
 * the owner's transform, and the menu hit-tests the mouse through Contains.
 */
#include "gameplay/PauseButton.h"

#include "gameplay/GameLogic.h"
#include "gameplay/PauseMenu.h"
#include "graphics/Sprite.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/StreamRead.h"
#include "objects/Transform.h"

#include <cmath>

namespace Frame
{

PauseButton::~PauseButton()
{
    // A button deleted ahead of its menu must not be left in the menu's table.
    if (gLogic && gLogic->pauseMenu)
        gLogic->pauseMenu->ForgetButton(this);
}

void PauseButton::Initialize()
{
    sprite = owner ? owner->Get<Sprite>(ComponentTypeId::Sprite) : nullptr;
    transform = owner ? owner->Get<Transform>(ComponentTypeId::Transform) : nullptr;
}

void PauseButton::Serialize(std::istream& stream)
{
    StreamRead(stream, size.x);
    StreamRead(stream, size.y);
}

bool PauseButton::Contains(const Vector2& point) const
{
    // With no transform the box has no centre, so no point hits it.
    if (!transform)
        return false;
    // A size of 100 by 40 centred on (10, 0) accepts x from -40 to 60 and y from -20 to 20.
    return std::fabs(point.x - transform->position.x) <= size.x / 2.0f &&
           std::fabs(point.y - transform->position.y) <= size.y / 2.0f;
}

void PauseButton::RegisterKeyword()
{
    ComponentRegistry::Register(
        "PauseButton", ComponentTypeId::PauseButton,
        []() -> GameObjectComponent* { return new PauseButton(); }, true);
}

} // namespace Frame
