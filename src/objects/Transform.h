/*
 * Holds an object's position, rotation and side, with an optional parent that Body sets for a
 * turret.
 */
#pragma once

#include "objects/GameObjectComponent.h"
#include "objects/Vector2.h"

namespace Frame
{

class Transform : public GameObjectComponent
{
public:
    void Serialize(std::istream& stream) override;

    static void RegisterKeyword();

    Vector2 position;
    float rotation = 0.0f;
    int side = 0;
    Transform* parent = nullptr;
};

} // namespace Frame
