/*
 * Adds a "body" object with the physics and combat values to an object's trace entry, and leaves
 * the key out when the object is null or has no Body.
 */
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TraceObjectBody(JsonWriter& out, GameObject* object)
{
    const Body* body = object ? object->Get<Body>(ComponentTypeId::Body) : nullptr;
    if (!body)
        return;
    out.Key("body");
    out.BeginObject();
    // Written as a plain number, so renumbering the shapes changes what a trace says.
    out.Field("shape", int(body->shape));
    out.Field("vx", double(body->velocity.x));
    out.Field("vy", double(body->velocity.y));
    out.Field("health", double(body->health));
    out.Field("timer", double(body->timer));
    out.Field("boss_counter", double(body->boss_counter));
    out.Field("faction", body->faction);
    out.Field("width", double(body->width));
    out.Field("height", double(body->height));
    out.EndObject();
}

} // namespace Frame
