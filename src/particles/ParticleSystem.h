#pragma once

#include "engine/ISystem.h"
#include "particles/ParticleEmitter.h"

#include <memory>
#include <vector>

namespace Frame
{

class Body;
class Effect;
class IDrawDevice;

// What a burst or a wormhole swirl looks like: how many particles, how big, where (screen
// world units), how fast, how long they live, and the colour each starts and ends with.
struct BurstParameters
{
    int count = 0;
    float size = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float speed = 0.0f;
    float lifetime = 0.0f;
    float start[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float end[4] = {1.0f, 1.0f, 1.0f, 0.0f};
};

// Short-lived emitters: bursts that fly outward and wormhole swirls that close in on a point.
class ParticleSystem : public ISystem
{
public:
    ParticleSystem();
    ~ParticleSystem() override;

    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "ParticleSystem"; }

    ParticleEmitter* EmitBurst(int count, float size, float x, float y, float speed, float lifetime,
                               float r, float g, float b, float a);
    // A burst that flies outward, fading from the start colour to the end one.
    ParticleEmitter* EmitColorBurst(const BurstParameters& burst);
    // A swirl that closes in on the point.
    ParticleEmitter* EmitWormhole(const BurstParameters& swirl);

    // One quad per live particle with the basic effect (or the device's plain shading when
    // the effect is missing); each draw steps the particle's colour. The graphics world pass
    // calls it through its particle hook with additive blending set.
    static void DrawEmitter(ParticleEmitter& emitter, IDrawDevice* device, Effect* effect);
    // Every emitter, in creation order: the graphics hook.
    static void DrawAll(IDrawDevice* device, Effect* effect);
    static bool HasEmitters();
    // A deleted body's burst when it was on screen (the body's gone-for-effects hook).
    static void BurstForGoneBody(Body* body);

    int LiveParticles() const;

    std::vector<std::unique_ptr<ParticleEmitter>> emitters;
    // Particles all emitters together may hold (about 16 MB): scripts asking for bursts in a
    // loop get nothing more once it is reached.
    static constexpr int MaxHeldParticles = 262144;
    // Emitters at once, empty ones included (a body with no explosion still leaves one).
    static constexpr size_t MaxEmitters = 65536;

private:
    int heldParticles = 0;
    ParticleEmitter* Add(int kind, int count, float size, float x, float y, float speed,
                         float lifetime, const float start[4], const float end[4]);
};

extern ParticleSystem* gParticles;

} // namespace Frame
