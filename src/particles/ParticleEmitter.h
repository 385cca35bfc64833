#pragma once

#include <memory>

namespace Frame
{

class Texture;

// One release of particles from a point: all emitted at creation, never resized.
class ParticleEmitter
{
public:
    enum Kind
    {
        Burst = 1,
        Wormhole = 3,
    };

    struct Particle
    {
        float life = 0.0f;
        float colorStep[4] = {};
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        float color[4] = {};
        float vx = 0.0f;
        float vy = 0.0f;
    };

    // A single emitter never holds more than this many particles, whatever it is asked for,
    // so one bad script call cannot take unbounded memory (about 1 MB at the cap).
    static constexpr int MaxParticles = 16384;
    // No particle lives longer than this; keeps an emitter from living for ever on a huge or
    // infinite lifetime or a zero wormhole speed.
    static constexpr float MaxLife = 120.0f;

    ParticleEmitter(int kind, int count, float size, float x, float y, float speed, float lifetime,
                    const float startColor[4], const float endColor[4]);

    // Releases every particle at once, drawing random numbers in the fixed order per kind.
    void Emit();
    // Moves the live particles; returns whether any was alive before the step.
    bool Advance(float dt);
    int LiveParticles() const;

    std::unique_ptr<Particle[]> particles;
    float lifetime = 0.0f;
    Texture* texture = nullptr;
    float endColor[4] = {};
    float startColor[4] = {};
    int kind = Burst;
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    float speed = 0.0f;
    int count = 0;
    int lastIndex = -1;

private:
    void InitParticle(Particle& p, float px, float py, float life, float direction,
                      float particleSpeed);
};

} // namespace Frame
