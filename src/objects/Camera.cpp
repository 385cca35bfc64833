/*
 * Announces a camera's making and going through two static hooks, either of which may be null, and
 * finds the owner's Transform in Initialize.
 */
#include "objects/Camera.h"

#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace Frame
{

void (*Camera::shown)(Camera*) = nullptr;
void (*Camera::gone)(Camera*) = nullptr;

Camera::Camera()
{
    // The hook sees a camera with no transform yet; that comes with Initialize.
    if (shown)
        shown(this);
}

Camera::~Camera()
{
    if (gone)
        gone(this);
}

void Camera::Initialize()
{
    // Stays null when the owner has no Transform.
    transform = static_cast<Transform*>(GetOwner()->GetComponent(ComponentTypeId::Transform));
}

void Camera::RegisterKeyword()
{
    ComponentRegistry::Register(
        "Camera", ComponentTypeId::Camera, []() -> GameObjectComponent* { return new Camera(); },
        false);
}

} // namespace Frame
