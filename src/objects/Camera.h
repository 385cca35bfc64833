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

    // Set by graphics: a camera was made (it becomes the one drawn with) or is going.
    static void (*shown)(Camera* camera);
    static void (*gone)(Camera* camera);

    Transform* transform = nullptr;
};

} // namespace Frame
