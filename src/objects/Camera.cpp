/*
 * Makes the newest camera the one graphics uses, and finds the transform beside it once its object
 * is complete.
 */
#include "objects/Camera.h"

#include "graphics/Graphics.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace Frame
{

Camera::Camera()
{
    if (gGraphics)
        gGraphics->currentCamera = this;
}

Camera::~Camera()
{
    // A newer camera may have taken over since, and its registration must stay.
    if (gGraphics && gGraphics->currentCamera == this)
        gGraphics->currentCamera = nullptr;
}

void Camera::Initialize()
{
    transform = static_cast<Transform*>(GetOwner()->GetComponent(ComponentTypeId::Transform));
}

void Camera::RegisterKeyword()
{
    ComponentRegistry::Register(
        "Camera", ComponentTypeId::Camera, []() -> GameObjectComponent* { return new Camera(); },
        false);
}

} // namespace Frame
