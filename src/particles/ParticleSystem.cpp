/*
 * Owns the live emitters, ages them in Update and draws their particles as textured quads.
 * Initialize publishes the system through gParticles and installs static hooks, through which the
 * graphics code draws particles and a deleted body leaves its burst. The Emit calls all go through
 * Add, which enforces the limits on emitters and held particles. Update removes finished emitters
 * and gives their share of the particle budget back.
 */
#include "particles/ParticleSystem.h"

#include "objects/Playfield.h"

#include "engine/GameState.h"
#include "graphics/Effect.h"
#include "graphics/Graphics.h"
#include "graphics/IDrawDevice.h"
#include "graphics/Matrix4.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Frame
{

ParticleSystem* gParticles = nullptr;

namespace
{
// With softened flashes: what share of their alpha bursts keep, and the particles wide enough
// to light the whole playfield, which keep less.
constexpr float BurstShare = 0.5f;
constexpr float FlashShare = 0.15f;
constexpr float FlashWidth = 200.0f;
} // namespace

ParticleSystem::ParticleSystem() = default;

// Hooks are taken back before the emitters go, so a body deleted later cannot add a burst to a
// dead system. If another system has since become gParticles, the hooks are left to it.
ParticleSystem::~ParticleSystem()
{
    if (gParticles != this)
        return;
    gParticles = nullptr;
    if (Body::goneForEffects == &ParticleSystem::BurstForGoneBody)
        Body::goneForEffects = nullptr;
    if (gGraphics && gGraphics->drawParticles == &ParticleSystem::DrawAll)
    {
        gGraphics->drawParticles = nullptr;
        gGraphics->hasParticles = nullptr;
    }
}

void ParticleSystem::Initialize()
{
    gParticles = this;
    Body::goneForEffects = &ParticleSystem::BurstForGoneBody;
    // Without graphics at this point the draw hooks stay unset: emitters still age in Update, but
    // nothing draws them through the hook.
    if (gGraphics)
    {
        gGraphics->hasParticles = &ParticleSystem::HasEmitters;
        gGraphics->drawParticles = &ParticleSystem::DrawAll;
    }
}

void ParticleSystem::Update(float dt)
{
    // While physics is paused the emitters freeze in place and none is removed.
    if (emitters.empty() || (gPhysics && gPhysics->paused))
        return;
    // Stable compaction: removing one emitter never skips the next in the same update.
    size_t kept = 0;
    for (size_t i = 0; i < emitters.size(); ++i)
    {
        ParticleEmitter& emitter = *emitters[i];
        if (!emitter.Advance(dt))
            emitter.lifetime = 0.0f;
        // The emitter's lifetime is not counted down here. It works as a flag: above zero keeps
        // the emitter until Advance finds nothing alive, while one created with zero or less goes
        // at its first unpaused update.
        if (emitter.lifetime <= 0.0f)
        {
            // Gives back exactly what Add took, since count does not change in between.
            heldParticles -= emitter.count;
            emitters[i].reset();
            continue;
        }
        // With emitters A, B, C and B finished, C moves into slot 1 and the list shrinks to two.
        // Order is kept, so drawing stays in creation order.
        if (kept != i)
            emitters[kept] = std::move(emitters[i]);
        ++kept;
    }
    emitters.resize(kept);
}

ParticleEmitter* ParticleSystem::Add(int kind, int count, float size, float x, float y, float speed,
                                     float lifetime, const float start[4], const float end[4])
{
    if (emitters.size() >= MaxEmitters)
        return nullptr;
    // Near the limit a request is cut, not refused: with room for 100, a burst of 300 gets 100. A
    // count of zero or less passes even with no room and adds an empty emitter.
    int room = MaxHeldParticles - heldParticles;
    if (count > room)
    {
        if (room <= 0)
            return nullptr;
        count = room;
    }
    auto emitter =
        std::make_unique<ParticleEmitter>(kind, count, size, x, y, speed, lifetime, start, end);
    // Charges the emitter's own count, which its constructor may have clamped, and not the number
    // asked for. Using the request would make the budget drift when Update subtracts.
    heldParticles += emitter->count;
    if (gGraphics)
        emitter->texture = gGraphics->GetTexture("Assets/particle.png");
    emitter->Emit();
    emitters.push_back(std::move(emitter));
    // The system keeps ownership. The pointer survives growth and compaction of the list, because
    // just the unique_ptr moves, but it dangles once Update drops the emitter.
    return emitters.back().get();
}

ParticleEmitter* ParticleSystem::EmitBurst(int count, float size, float x, float y, float speed,
                                           float lifetime, float r, float g, float b, float a)
{
    const float start[4] = {r, g, b, a};
    // Same colour with alpha 0, so the burst fades out without changing hue.
    const float end[4] = {r, g, b, 0.0f};
    return Add(ParticleEmitter::Burst, count, size, x, y, speed, lifetime, start, end);
}

ParticleEmitter* ParticleSystem::EmitColorBurst(const BurstParameters& b)
{
    return Add(ParticleEmitter::Burst, b.count, b.size, b.x, b.y, b.speed, b.lifetime, b.start,
               b.end);
}

ParticleEmitter* ParticleSystem::EmitWormhole(const BurstParameters& b)
{
    return Add(ParticleEmitter::Wormhole, b.count, b.size, b.x, b.y, b.speed, b.lifetime, b.start,
               b.end);
}

void ParticleSystem::DrawEmitter(ParticleEmitter& emitter, IDrawDevice* device, Effect* effect)
{
    // Past this check gGraphics is known to be set, because the quad came from it; the lines below
    // rely on that.
    QuadBuffer* quad = gGraphics ? gGraphics->staticQuad : nullptr;
    if (!device || !quad)
        return;
    const Matrix4& viewProjection = gGraphics->viewProjection;
    // Named once: the effect looks parameters up by name for every particle.
    static const std::string worldViewProjName("WorldViewProj");
    static const std::string colorName("color");
    if (effect)
        effect->SetTechnique("Technique0");
    device->SetStreamSource(quad);
    if (effect)
        effect->SetTexture("texture0", emitter.texture);
    // Softened flashes: bursts drawn fainter, and screen-sized ones (the bomb's) fainter still.
    // Only the drawn colour changes; the particles' own colours run on as ever.
    const bool soften = gGraphics->reducedFlashing && emitter.kind == ParticleEmitter::Burst;
    float softened[4] = {};
    ParticleEmitter::Particle* ps = emitter.particles.get();
    for (int i = 0; i < emitter.count; ++i)
    {
        ParticleEmitter::Particle& p = ps[i];
        if (!(p.life > 0.0f))
            continue;
        // Scaling (width, height, 1) times translation (floor x, floor y, -5) times the view:
        // the products with the zeros of the first two spelled out, same sums in the same
        // order. Never turned; depth -5 puts them before every sprite drawn deeper.
        const float fx = std::floor(p.x);
        const float fy = std::floor(p.y);
        const float(&v)[4][4] = viewProjection.m;
        Matrix4 worldViewProj;
        // Translation sits in the last row. With an identity view, a particle at x 10.7, y -0.5
        // gets (10, -1, -5, 1) there; flooring keeps it on whole world units.
        for (int j = 0; j < 4; ++j)
        {
            worldViewProj.m[0][j] = p.width * v[0][j];
            worldViewProj.m[1][j] = p.height * v[1][j];
            worldViewProj.m[2][j] = v[2][j];
            worldViewProj.m[3][j] = fx * v[0][j] + fy * v[1][j] + -5.0f * v[2][j] + v[3][j];
        }
        // Stepped before use, so the first draw already shows the start colour plus one step.
        for (int c = 0; c < 4; ++c)
            p.color[c] += p.colorStep[c];
        const float* color = p.color;
        if (soften)
        {
            // Works on a copy, as scaling p.color itself would halve the alpha again at each draw.
            // An alpha of 0.8 is drawn at 0.4 for a particle 8 wide and at 0.12 for one 250 wide.
            std::copy(p.color, p.color + 4, softened);
            softened[3] *= p.width > FlashWidth ? FlashShare : BurstShare;
            color = softened;
        }
        if (!effect)
        {
            device->ApplyFallback(worldViewProj, emitter.texture, color);
            device->DrawQuad();
            continue;
        }
        effect->SetMatrix(worldViewProjName, worldViewProj);
        const unsigned passes = effect->Begin();
        effect->SetVector(colorName, color);
        for (unsigned pass = 0; pass < passes; ++pass)
        {
            effect->BeginPass(pass);
            device->DrawQuad();
            effect->EndPass();
        }
        effect->End();
    }
}

void ParticleSystem::DrawAll(IDrawDevice* device, Effect* effect)
{
    if (!gParticles)
        return;
    for (const auto& emitter : gParticles->emitters)
        DrawEmitter(*emitter, device, effect);
}

// Runs from the body's destructor, so it copies what it needs into a new emitter and keeps no
// pointer to the body.
void ParticleSystem::BurstForGoneBody(Body* body)
{
    const Transform* transform = body->transform;
    if (!transform || !gParticles)
        return;
    const float x = transform->position.x;
    const float y = transform->position.y;
    const bool inMenu = CurrentGameState(-1) == GameState::MainMenu;
    const bool inY = -300.0f < y && y < 300.0f;
    float bx = x;
    // In the main menu a body within the middle 400 units bursts where it stands, whatever its
    // side. The bounds are strict, so x = 200 does not count as inside.
    if (!(inMenu && -Playfield::HalfWidth < x && x < Playfield::HalfWidth && inY))
    {
        if (!(((-Playfield::HalfWidth < x && x < Playfield::HalfWidth) ||
               (inMenu && -400.0f < x && x < 400.0f)) &&
              inY))
            return;
        // World to screen: the human side shows in the left half, the alien side in the right.
        if (transform->side == Side::Human)
            bx = x - Playfield::Offset;
        else if (transform->side == Side::Alien)
            bx = x + Playfield::Offset;
        else
            return;
    }
    const Body::ExplosionSettings& explosion = body->explosion;
    const float* c = explosion.color;
    gParticles->EmitBurst(explosion.count, explosion.size, bx, y, explosion.speed,
                          explosion.lifetime, c[0], c[1], c[2], c[3]);
}

bool ParticleSystem::HasEmitters()
{
    return gParticles && !gParticles->emitters.empty();
}

int ParticleSystem::LiveParticles() const
{
    int live = 0;
    for (const auto& emitter : emitters)
        live += emitter->LiveParticles();
    return live;
}

} // namespace Frame
