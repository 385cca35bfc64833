#include "graphics/WorldLinks.h"

#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

#if __has_include("physics/Body.h")
#include "physics/Body.h"
#define DUSKFOLD_HAVE_BODY 1
#endif
#if __has_include("gameplay/PowerUp.h")
#include "gameplay/PowerUp.h"
#define DUSKFOLD_HAVE_POWERUP 1
#endif

namespace Frame
{

bool WorldLinks::HasBody(const GameObject* object)
{
    return object && object->GetComponent(ComponentTypeId::Body) != nullptr;
}

bool WorldLinks::IsLaser(const GameObject* object)
{
#ifdef DUSKFOLD_HAVE_BODY
    const Body* body = object ? object->Get<Body>(ComponentTypeId::Body) : nullptr;
    return body && static_cast<int>(body->shape) == 5;
#else
    (void)object;
    return false;
#endif
}

Transform* WorldLinks::BodyTransform(Body* body)
{
#ifdef DUSKFOLD_HAVE_BODY
    if (!body || !body->owner)
        return nullptr;
    return body->owner->Get<Transform>(ComponentTypeId::Transform);
#else
    (void)body;
    return nullptr;
#endif
}

float WorldLinks::Health(Body* body)
{
#ifdef DUSKFOLD_HAVE_BODY
    return body ? body->health : 0.0f;
#else
    (void)body;
    return 0.0f;
#endif
}

#if defined(DUSKFOLD_HAVE_BODY) && defined(DUSKFOLD_HAVE_POWERUP)
#define DUSKFOLD_POWERUP_FIELD(body, field)                                                        \
    ((body) && (body)->powerUp ? (body)->powerUp->field : 0.0f)
#else
#define DUSKFOLD_POWERUP_FIELD(body, field) ((void)(body), 0.0f)
#endif

float WorldLinks::Rage(Body* body)
{
    return DUSKFOLD_POWERUP_FIELD(body, rage);
}
float WorldLinks::WormholeCharge(Body* body)
{
    return DUSKFOLD_POWERUP_FIELD(body, wormholeCharge);
}
float WorldLinks::ShieldTime(Body* body)
{
    return DUSKFOLD_POWERUP_FIELD(body, shieldTime);
}

} // namespace Frame
