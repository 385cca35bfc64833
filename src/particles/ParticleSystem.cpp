#include "particles/ParticleSystem.h"

#include "particles/ParticleEmitter.h"
#include "physics/Physics.h"

#include <cmath>

namespace Frame
{

ParticleSystem* gParticles = nullptr;
ParticleSystem::TextureLookup ParticleSystem::textureLookup = nullptr;

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem()
{
    if (gParticles == this)
        gParticles = nullptr;
}

void ParticleSystem::Initialize()
{
    gParticles = this;
}

void ParticleSystem::Update(float dt)
{
    if (emitters.empty() || (gPhysics && gPhysics->paused))
        return;
    // Stable compaction: removing one emitter never skips the next in the same update.
    size_t kept = 0;
    for (size_t i = 0; i < emitters.size(); ++i)
    {
        ParticleEmitter& emitter = *emitters[i];
        if (!emitter.Advance(dt))
            emitter.lifetime = 0.0f;
        if (emitter.lifetime <= 0.0f)
        {
            emitters[i].reset();
            continue;
        }
        if (kept != i)
            emitters[kept] = std::move(emitters[i]);
        ++kept;
    }
    emitters.resize(kept);
}

ParticleEmitter* ParticleSystem::Add(int kind, int count, float size, float x, float y, float speed,
                                     float lifetime, const float start[4], const float end[4])
{
    auto emitter =
        std::make_unique<ParticleEmitter>(kind, count, size, x, y, speed, lifetime, start, end);
    if (textureLookup)
        emitter->texture = textureLookup("Assets/particle.png");
    emitter->Emit();
    emitters.push_back(std::move(emitter));
    return emitters.back().get();
}

ParticleEmitter* ParticleSystem::EmitBurst(int count, float size, float x, float y, float speed,
                                           float lifetime, float r, float g, float b, float a)
{
    const float start[4] = {r, g, b, a};
    const float end[4] = {r, g, b, 0.0f};
    return Add(ParticleEmitter::Burst, count, size, x, y, speed, lifetime, start, end);
}

ParticleEmitter* ParticleSystem::EmitColorBurst(int count, float size, float x, float y,
                                                float speed, float lifetime, float r, float g,
                                                float b, float a, float er, float eg, float eb,
                                                float ea)
{
    const float start[4] = {r, g, b, a};
    const float end[4] = {er, eg, eb, ea};
    return Add(ParticleEmitter::Burst, count, size, x, y, speed, lifetime, start, end);
}

ParticleEmitter* ParticleSystem::EmitWormhole(int count, float size, float x, float y, float speed,
                                              float lifetime, float r, float g, float b, float a,
                                              float er, float eg, float eb, float ea)
{
    const float start[4] = {r, g, b, a};
    const float end[4] = {er, eg, eb, ea};
    return Add(ParticleEmitter::Wormhole, count, size, x, y, speed, lifetime, start, end);
}

void ParticleSystem::DrawEmitter(ParticleEmitter& emitter, QuadSink sink, void* context)
{
    ParticleEmitter::Particle* ps = emitter.particles.get();
    for (int i = 0; i < emitter.count; ++i)
    {
        ParticleEmitter::Particle& p = ps[i];
        if (!(p.life > 0.0f))
            continue;
        for (int c = 0; c < 4; ++c)
            p.color[c] += p.colorStep[c];
        if (sink)
            sink(context,
                 Quad{std::floor(p.x), std::floor(p.y), p.width, p.height, -5.0f, p.color});
    }
}

int ParticleSystem::LiveParticles() const
{
    int live = 0;
    for (const auto& emitter : emitters)
        live += emitter->LiveParticles();
    return live;
}

} // namespace Frame
