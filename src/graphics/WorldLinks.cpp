/*
 * Answers drawing's questions about bodies and objects with static lookups that keep no state and
 * write nothing to the objects they read. A missing object, body or power-up record gives null,
 * false or 0, so callers can pass null, but a missing body then looks the same as a value of 0.
 */
#include "graphics/WorldLinks.h"

#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/PowerUp.h"

namespace Frame
{

bool WorldLinks::HasBody(const GameObject* object)
{
    return object && object->GetComponent(ComponentTypeId::Body) != nullptr;
}

bool WorldLinks::IsLaser(const GameObject* object)
{
    const Body* body = object ? object->Get<Body>(ComponentTypeId::Body) : nullptr;
    return body && body->shape == ShapeKind::Laser;
}

Transform* WorldLinks::BodyTransform(Body* body)
{
    if (!body || !body->owner)
        return nullptr;
    return body->owner->Get<Transform>(ComponentTypeId::Transform);
}

float WorldLinks::Health(Body* body)
{
    return body ? body->health : 0.0f;
}

float WorldLinks::Rage(Body* body)
{
    return body && body->powerUp ? body->powerUp->rage : 0.0f;
}

float WorldLinks::WormholeCharge(Body* body)
{
    return body && body->powerUp ? body->powerUp->wormholeCharge : 0.0f;
}

// Without a body, width and height are left as the caller had them.
bool WorldLinks::Size(Body* body, float& width, float& height)
{
    if (!body)
        return false;
    width = body->width;
    height = body->height;
    return true;
}

float WorldLinks::ShieldTime(Body* body)
{
    return body && body->powerUp ? body->powerUp->shieldTime : 0.0f;
}

} // namespace Frame
