#include "particles/ParticleSystem.h"

namespace Frame
{

ParticleSystem* gParticles = nullptr;

ParticleSystem::~ParticleSystem()
{
    if (gParticles == this)
        gParticles = nullptr;
}

void ParticleSystem::Initialize() { gParticles = this; }

void ParticleSystem::Update(float) {}

} // namespace Frame
