/*
 * Reads a transform from an archetype and registers its keyword.
 */
#include "objects/Transform.h"

#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/StreamRead.h"

namespace Frame
{

void Transform::Serialize(std::istream& stream)
{
    // The order is the file format: "Transform 10 20 0 1" gives position (10, 20), rotation 0 and
    // side 1.
    StreamRead(stream, position.x);
    StreamRead(stream, position.y);
    StreamRead(stream, rotation);
    StreamRead(stream, side);
    parent = nullptr;
}

void Transform::RegisterKeyword()
{
    ComponentRegistry::Register(
        "Transform", ComponentTypeId::Transform, []() -> GameObjectComponent* { return new Transform(); },
        true);
}

} // namespace Frame
