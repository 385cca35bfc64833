#pragma once

#include "engine/ISystem.h"

namespace Frame
{

class ParticleSystem : public ISystem
{
public:
    ~ParticleSystem() override;

    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "ParticleSystem"; }
};

extern ParticleSystem* gParticles;

} // namespace Frame
