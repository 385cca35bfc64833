/*
 * A component that reads no archetype fields and keeps a pointer to its object's Transform.
 */
#pragma once

#include "objects/GameObjectComponent.h"

namespace Frame
{

class Transform;

class Camera : public GameObjectComponent
{
public:
    Camera();
    ~Camera() override;
    void Initialize() override;

    static void RegisterKeyword();

    Transform* transform = nullptr;
};

} // namespace Frame
