#pragma once

#include "engine/ISystem.h"
#include "particles/ParticleEmitter.h"

#include <memory>
#include <vector>

namespace Frame
{

class Texture;

// Short-lived emitters: bursts that fly outward and wormhole swirls that close in on a point.
class ParticleSystem : public ISystem
{
public:
    // What a draw of one particle needs; the graphics side turns it into a quad.
    struct Quad
    {
        float x, y, width, height, depth;
        const float* color;
    };
    using QuadSink = void (*)(void* context, const Quad& quad);
    using TextureLookup = Texture* (*)(const char* path);

    ParticleSystem();
    ~ParticleSystem() override;

    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "ParticleSystem"; }

    ParticleEmitter* EmitBurst(int count, float size, float x, float y, float speed, float lifetime,
                               float r, float g, float b, float a);
    ParticleEmitter* EmitColorBurst(int count, float size, float x, float y, float speed,
                                    float lifetime, float r, float g, float b, float a, float er,
                                    float eg, float eb, float ea);
    ParticleEmitter* EmitWormhole(int count, float size, float x, float y, float speed,
                                  float lifetime, float r, float g, float b, float a, float er,
                                  float eg, float eb, float ea);

    // Steps the colour of every live particle and hands it to `sink` (floored position, depth
    // -5); the graphics world pass wraps this with its effect and additive blending.
    static void DrawEmitter(ParticleEmitter& emitter, QuadSink sink, void* context);

    int LiveParticles() const;

    // Set by the graphics system so emitters get "Assets/particle.png" without a link to it.
    static TextureLookup textureLookup;

    std::vector<std::unique_ptr<ParticleEmitter>> emitters;

private:
    ParticleEmitter* Add(int kind, int count, float size, float x, float y, float speed,
                         float lifetime, const float start[4], const float end[4]);
};

extern ParticleSystem* gParticles;

} // namespace Frame
