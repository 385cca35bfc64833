/*
 * Adds a "sprite" object with the texture, visibility, cell, colour and size to an object's trace
 * entry, and leaves the key out when the object is null or has no Sprite.
 */
#include "graphics/Sprite.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TraceObjectSprite(JsonWriter& out, GameObject* object)
{
    const Sprite* sprite = object ? object->Get<Sprite>(ComponentTypeId::Sprite) : nullptr;
    if (!sprite)
        return;
    out.Key("sprite");
    out.BeginObject();
    out.Field("texture", sprite->textureName);
    // Tells a sprite that merely names a texture from one that holds it.
    out.Field("loaded", sprite->texture != nullptr);
    out.Field("visible", sprite->visible);
    out.Field("cell", sprite->cell);
    out.Key("color");
    out.BeginArray();
    for (float channel : sprite->color)
        out.Value(double(channel));
    out.EndArray();
    out.Key("size");
    out.BeginArray();
    out.Value(double(sprite->size.x));
    out.Value(double(sprite->size.y));
    out.EndArray();
    out.EndObject();
}

} // namespace Frame
