#pragma once

#include "engine/ISystem.h"

namespace Frame
{

class Physics : public ISystem
{
public:
    Physics();
    ~Physics() override;

    void Update(float dt) override;
    std::string GetName() override { return "Physics"; }

    bool paused = false;
    float pauseCooldown = 0.0f;
};

extern Physics* gPhysics;

} // namespace Frame
