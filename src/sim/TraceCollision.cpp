/*
 * Names the two parties of a collision by the ids of the objects owning the bodies.
 */
#include "engine/CollisionMessage.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

namespace
{
// Writes null for a missing or ownerless body, so the key stays present.
void BodyId(JsonWriter& out, const char* key, const Body* body)
{
    out.Key(key);
    if (body && body->owner)
        out.Value(body->owner->id);
    else
        out.Null();
}
} // namespace

void TraceCollision(JsonWriter& out, const CollisionMessage* message)
{
    BodyId(out, "first", message->first);
    BodyId(out, "second", message->second);
}

} // namespace Frame
