/*
 * Releases a fixed batch of particles from one point and moves them until they die. The
 * constructor clamps the count and allocates the array, Emit fills it once, and Advance then ages
 * and moves whatever is still alive. A particle with life at or below zero is dead and gets
 * skipped, but its slot stays. Wormhole particles start around the point and close in on it; those
 * of other kinds start at the point and fly out.
 */
#include "particles/ParticleEmitter.h"

#include "engine/Engine.h"

#include "engine/PlayRandom.h"

#include <cmath>
#include <cstdlib>

namespace Frame
{

namespace
{
float SafeLife(float life)
{
    // Infinite or undefined lives (a zero wormhole speed) are treated as dead at birth.
    if (!(life > 0.0f) || !std::isfinite(life))
        return 0.0f;
    return life < ParticleEmitter::MaxLife ? life : ParticleEmitter::MaxLife;
}
} // namespace

ParticleEmitter::ParticleEmitter(int emitterKind, int particleCount, float particleSize,
                                 float emitX, float emitY, float emitSpeed, float emitLifetime,
                                 const float start[4], const float end[4])
    : lifetime(emitLifetime), kind(emitterKind), x(emitX), y(emitY), size(particleSize),
      speed(emitSpeed)
{
    for (int i = 0; i < 4; ++i)
    {
        startColor[i] = start[i];
        endColor[i] = end[i];
    }
    // Negative counts become 0 and leave the array null, which the loops below never touch because
    // they run to count.
    count = particleCount < 0 ? 0 : (particleCount > MaxParticles ? MaxParticles : particleCount);
    if (count > 0)
        particles.reset(new Particle[count]);
}

void ParticleEmitter::Emit()
{
    for (int i = 0; i < count; ++i)
    {
        // lastIndex carries on from its last value, so the array has room for one Emit per
        // emitter.
        ++lastIndex;
        Particle& p = particles[lastIndex];
        if (kind == Wormhole)
        {
            const float a = float(gEffectRandom.Next() % 360) * 0.017444445f;
            const float px = std::cos(a) * float(gEffectRandom.Next() % 100 - 50) + x;
            const float py = std::sin(a) * float(gEffectRandom.Next() % 100 - 50) + y;
            // Half a turn added to the outward angle aims the particle back at the centre. Its
            // life is the travel time: 30 units out at speed 60 gives 0.5 seconds, so it dies as
            // it arrives.
            const float direction = std::atan2(py - y, px - x) + 3.14f;
            const float distance = std::sqrt((py - y) * (py - y) + (px - x) * (px - x));
            InitParticle(p, px, py, distance / speed, direction, speed);
        }
        else
        {
            // A lifetime of 0.5 gives lives from 0 to 0.45 in steps of 0.05; a particle that draws
            // 0 is dead at birth.
            const float life = std::fabs(float(gEffectRandom.Next() % 10) / 10.0f * lifetime);
            const float direction = float(gEffectRandom.Next() % 360);
            const float particleSpeed =
                std::fabs(speed - float(gEffectRandom.Next() % 100) / 100.0f);
            InitParticle(p, x, y, life, direction, particleSpeed);
        }
    }
}

void ParticleEmitter::InitParticle(Particle& p, float px, float py, float life, float direction,
                                   float particleSpeed)
{
    p.x = px;
    p.y = py;
    p.vx = std::cos(direction) * particleSpeed;
    p.vy = std::sin(direction) * particleSpeed;
    p.life = SafeLife(life);
    p.width = p.height = size;
    for (int c = 0; c < 4; ++c)
    {
        p.color[c] = startColor[c];
        // A particle dead at birth is never drawn; its step would only be a division by 0.
        p.colorStep[c] =
            p.life > 0.0f ? (endColor[c] - startColor[c]) / p.life * Engine::Step : 0.0f;
    }
}

bool ParticleEmitter::Advance(float dt)
{
    bool anyAlive = false;
    Particle* ps = particles.get();
    if (kind == Wormhole)
    {
        for (int i = 0; i < count; ++i)
        {
            Particle& p = ps[i];
            if (p.life > 0.0f)
            {
                p.x += p.vx * dt;
                p.y += p.vy * dt;
                p.life -= dt;
                anyAlive = true;
            }
        }
    }
    else
    {
        // Burst speeds are per frame, not per second.
        for (int i = 0; i < count; ++i)
        {
            Particle& p = ps[i];
            if (p.life > 0.0f)
            {
                p.x += p.vx;
                p.y += p.vy;
                p.life -= dt;
                anyAlive = true;
            }
        }
    }
    // True even if the last particle died in this very step, so an emitter is reported finished
    // one call later.
    return anyAlive;
}

int ParticleEmitter::LiveParticles() const
{
    int live = 0;
    for (int i = 0; i < count; ++i)
        if (particles[i].life > 0.0f)
            ++live;
    return live;
}

} // namespace Frame
