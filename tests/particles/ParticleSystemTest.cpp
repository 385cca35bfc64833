/*
 * Checks particle bursts and wormholes by reseeding the effect generator, repeating its draws by
 * hand and comparing the particles with the results. An emit call adds an emitter to the system's
 * list, Update moves and ages its particles and drops spent emitters, and drawing steps the
 * colours. The system owns its emitters, so a pointer from an emit call is good only until Update
 * removes that emitter. A second fixture adds graphics on a recording device, from which the draws
 * can be read back.
 */
#include "particles/ParticleSystem.h"
#include "engine/PlayRandom.h"
#include "gameplay/GameLogic.h"
#include "graphics/Effect.h"
#include "graphics/Graphics.h"
#include "graphics/Matrix4.h"
#include "graphics/RecordingDevice.h"
#include "levels/GameStateManager.h"
#include "objects/GameObjectFactory.h"
#include "particles/ParticleEmitter.h"
#include "physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace Frame
{
namespace
{

using Particle = ParticleEmitter::Particle;

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { system.Initialize(); }

    // Nobody hands this to the system; existing is enough for its paused flag to govern Update.
    Physics physics;
    ParticleSystem system;
};

TEST_F(ParticleSystemTest, BurstDrawsLifeThenDirectionThenSpeedPerParticle)
{
    gEffectRandom.Seed(4242);
    ParticleEmitter* e = system.EmitBurst(5, 3, 10, 20, 2.5f, 0.8f, 1, 0.5f, 0.25f, 1);
    // The same seed replays the same sequence. It lines up only if each particle takes exactly
    // three numbers in this order; one extra draw would shift those after it.
    gEffectRandom.Seed(4242);
    for (int i = 0; i < 5; ++i)
    {
        const int lifeDraw = gEffectRandom.Next() % 10;
        const int directionDraw = gEffectRandom.Next() % 360;
        const int speedDraw = gEffectRandom.Next() % 100;
        const Particle& p = e->particles[i];
        // Base speed 2.5 less 0.00 to 0.99 gives 1.51 to 2.5. The absolute value matters for base
        // speeds below 1, where the difference can turn negative.
        const float speed = std::fabs(2.5f - speedDraw / 100.0f);
        // A draw of 7 gives 0.7 * 0.8 = 0.56. A draw of 0 gives a particle that is dead from the
        // start, for which no colour step is checked.
        EXPECT_FLOAT_EQ(p.life, lifeDraw / 10.0f * 0.8f) << i;
        EXPECT_FLOAT_EQ(p.vx, std::cos(float(directionDraw)) * speed) << i;
        EXPECT_FLOAT_EQ(p.vy, std::sin(float(directionDraw)) * speed) << i;
        EXPECT_FLOAT_EQ(p.x, 10);
        EXPECT_FLOAT_EQ(p.width, 3);
        EXPECT_FLOAT_EQ(p.height, 3);
        EXPECT_FLOAT_EQ(p.color[1], 0.5f);
        if (p.life > 0)
        {
            // A life of 0.4 lasts 25 steps of 0.016, so alpha falls by 0.04 a step.
            EXPECT_FLOAT_EQ(p.colorStep[3], -1.0f / p.life * 0.016f) << "fades to alpha 0";
        }
    }
    EXPECT_EQ(e->lastIndex, 4);
    EXPECT_EQ(e->kind, ParticleEmitter::Burst);
    EXPECT_FLOAT_EQ(e->endColor[0], 1);
    EXPECT_FLOAT_EQ(e->endColor[3], 0);
    ASSERT_EQ(system.emitters.size(), 1u);
}

TEST_F(ParticleSystemTest, ColorBurstEndsAtItsOwnColour)
{
    // From opaque red to half-transparent blue: red falls to 0, blue rises to 1 and alpha falls to
    // 0.5.
    ParticleEmitter* e = system.EmitColorBurst({20, 2, 0, 0, 1, 1, {1, 0, 0, 1}, {0, 0, 1, 0.5f}});
    for (int i = 0; i < e->count; ++i)
    {
        const Particle& p = e->particles[i];
        if (p.life <= 0)
            continue;
        // After life / 0.016 steps the colour arrives at the end colour.
        const float steps = p.life / 0.016f;
        // A life of 0.8 makes 50 steps, so red must change by -0.02 each time. The tolerance
        // absorbs the rounding in the step and its multiple.
        EXPECT_NEAR(p.color[0] + p.colorStep[0] * steps, 0, 1e-4);
        EXPECT_NEAR(p.color[2] + p.colorStep[2] * steps, 1, 1e-4);
        EXPECT_NEAR(p.color[3] + p.colorStep[3] * steps, 0.5f, 1e-4);
    }
}

TEST_F(ParticleSystemTest, EffectsNeverDrawFromPlaysNumbers)
{
    // A level load sweeps the last state's bodies away in bursts that a replay cannot see, so
    // they must leave play's generator where it was.
    gPlayRandom.Seed(3);
    // Both kinds of emitter draw several numbers per particle, so a single one taken from the
    // wrong generator shows up in the count.
    system.EmitBurst(50, 3, 0, 0, 2, 1, 1, 1, 1, 1);
    system.EmitWormhole({20, 4, 0, 0, 100, 1, {1, 1, 1, 1}, {0, 0, 1, 0}});
    EXPECT_EQ(gPlayRandom.Draws(), 0u);
}

TEST_F(ParticleSystemTest, BurstLivesAreTenthsOfTheLifetimeAndTheLastEndsTheEmitter)
{
    gEffectRandom.Seed(7);
    ParticleEmitter* e = system.EmitBurst(150, 2, 0, 0, 3, 1, 1, 1, 1, 1);
    float longest = 0;
    for (int i = 0; i < 150; ++i)
    {
        // With lifetime 1 the life is draw / 10, so ten times the life is the draw itself, 0 to 9.
        const float tenths = e->particles[i].life * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-4);
        EXPECT_GE(e->particles[i].life, 0);
        EXPECT_LE(e->particles[i].life, 0.9f + 1e-6f);
        longest = std::fmax(longest, e->particles[i].life);
    }
    EXPECT_FLOAT_EQ(longest, 0.9f) << "150 draws of 10 values reach the top one";
    int updates = 0;
    // The limit of 1000 ends the loop should the emitter stay for good.
    while (!system.emitters.empty() && updates < 1000)
    {
        system.Update(0.1f);
        ++updates;
    }
    // The longest life runs out in its 9th update (0.9 - 9 * 0.1 is at or a hair below 0;
    // float steps may need a 10th); the update after that finds none alive.
    EXPECT_GE(updates, 10);
    EXPECT_LE(updates, 11);
}

TEST_F(ParticleSystemTest, WormholeParticlesCloseInOnThePoint)
{
    gEffectRandom.Seed(99);
    ParticleEmitter* e = system.EmitWormhole({40, 4, 100, -50, 100, 1, {1, 1, 1, 1}, {0, 0, 1, 0}});
    EXPECT_EQ(e->kind, ParticleEmitter::Wormhole);
    gEffectRandom.Seed(99);
    for (int i = 0; i < e->count; ++i)
    {
        // The factor is 3.14 / 180, which turns whole degrees into radians.
        const float a = float(gEffectRandom.Next() % 360) * 0.017444445f;
        // x and y each draw a distance of their own, -50 to 49, so the draws must stay in the
        // order angle, x, y.
        const float px = std::cos(a) * float(gEffectRandom.Next() % 100 - 50) + 100;
        const float py = std::sin(a) * float(gEffectRandom.Next() % 100 - 50) - 50;
        const Particle& p = e->particles[i];
        EXPECT_FLOAT_EQ(p.x, px) << i;
        EXPECT_FLOAT_EQ(p.y, py) << i;
        const float distance = std::hypot(p.x - 100, p.y + 50);
        // Neither offset exceeds 50, so the diagonal is the farthest a particle can start, about
        // 70.7.
        EXPECT_LE(distance, 50 * std::sqrt(2.0f));
        EXPECT_NEAR(p.life, distance / 100, 1e-5) << "speed 100, distance 40 lives 0.4";
        // Flying for its life at 100 units per second brings it (nearly: 3.14 is not pi)
        // to the point.
        EXPECT_NEAR(p.x + p.vx * p.life, 100, 0.1) << i;
        EXPECT_NEAR(p.y + p.vy * p.life, -50, 0.1) << i;
    }
    // Wormhole speeds are per second.
    const float x0 = e->particles[0].x;
    const float vx = e->particles[0].vx;
    // A particle with less life than the step may run out during it, so its movement is not
    // checked.
    const bool alive = e->particles[0].life > 0.01f;
    system.Update(0.01f);
    if (alive)
    {
        EXPECT_FLOAT_EQ(e->particles[0].x, x0 + vx * 0.01f);
    }
}

TEST_F(ParticleSystemTest, BurstSpeedsArePerFrame)
{
    // Lifetime 10 gives whole lives from 0 to 9, so an update of 0.5 finishes off none of the
    // living.
    ParticleEmitter* e = system.EmitBurst(30, 2, 0, 0, 5, 10, 1, 1, 1, 1);
    // Copies the particles themselves; a pointer would show the values after the update.
    std::vector<Particle> before(e->particles.get(), e->particles.get() + e->count);
    system.Update(0.5f);
    for (int i = 0; i < e->count; ++i)
    {
        if (before[i].life <= 0)
        {
            EXPECT_FLOAT_EQ(e->particles[i].x, before[i].x) << "dead particles stay put";
            continue;
        }
        // The whole velocity is added although the step is 0.5, unlike a wormhole's, which is
        // scaled by the step.
        EXPECT_FLOAT_EQ(e->particles[i].x, before[i].x + before[i].vx);
        EXPECT_FLOAT_EQ(e->particles[i].life, before[i].life - 0.5f);
    }
}

TEST_F(ParticleSystemTest, UpdateRemovesSpentEmittersAndStillUpdatesTheNext)
{
    ParticleEmitter* first = system.EmitBurst(10, 2, 0, 0, 1, 2, 1, 1, 1, 1);
    // Its place between two survivors is deliberate: removing it moves the third forward in the
    // middle of the pass.
    system.EmitBurst(10, 2, 0, 0, 1, 0, 1, 1, 1, 1); // lifetime 0: gone at the first update
    ParticleEmitter* third = system.EmitWormhole({10, 2, 0, 0, 100, 1, {1, 1, 1, 1}, {1, 1, 1, 1}});
    const float thirdLife = third->particles[0].life;
    system.Update(0.016f);
    ASSERT_EQ(system.emitters.size(), 2u);
    EXPECT_EQ(system.emitters[0].get(), first);
    EXPECT_EQ(system.emitters[1].get(), third);
    if (thirdLife > 0)
    {
        // Exactly one step is gone: a skipped emitter would still show thirdLife, one updated
        // twice would have lost 0.032.
        EXPECT_FLOAT_EQ(third->particles[0].life, thirdLife - 0.016f);
    }

    // Paused physics stops every particle.
    physics.paused = true;
    const float lifeNow = third->particles[0].life;
    system.Update(0.016f);
    EXPECT_FLOAT_EQ(third->particles[0].life, lifeNow);
}

// Graphics on its recording device, with the game's basic effect.
class ParticleDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        graphics.device = device = new RecordingDevice();
        graphics.Initialize();
        graphics.SetupCamera();
        std::ifstream file(std::string(DUSKFOLD_SOURCE_DIR) + "/content/Shaders/Basic.fx");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        // A parse failure ends the set-up here and prints the parser's message.
        ASSERT_TRUE(effect.Parse(text.str(), error)) << error;
        effect.device = device;
        system.Initialize();
    }

    // Members are destroyed in reverse order, so the particle system goes first, while the
    // graphics whose hook it clears still exists.
    GameObjectFactory factory;
    GameStateManager states;
    Physics physics;
    GameLogic logic;
    Graphics graphics;
    RecordingDevice* device = nullptr;
    Effect effect;
    ParticleSystem system;
};

TEST_F(ParticleDrawTest, DrawsLiveParticlesAndStepsTheirColours)
{
    ParticleEmitter* e = system.EmitBurst(3, 6, 0, 0, 1, 1, 1, 1, 1, 1);
    // Fixed values replace the random ones: one dead particle and two live ones, hence two draws.
    e->particles[0].life = 0;
    // In order: life, colour steps, position, size, colour and velocity. The alpha step is -0.016
    // / 0.5 = -0.032.
    e->particles[1] = Particle{0.5f, {0, 0, 0, -0.032f}, 10.7f, -3.2f, 6, 6, {1, 1, 1, 1}, 0, 0};
    e->particles[2] = Particle{0.2f, {0, 0, 0, -0.08f}, -0.5f, 7, 6, 8, {1, 1, 1, 1}, 0, 0};
    ASSERT_TRUE(graphics.hasParticles && graphics.hasParticles());
    ASSERT_EQ(graphics.drawParticles, &ParticleSystem::DrawAll);
    device->ClearLog();
    graphics.drawParticles(device, &effect);
    ASSERT_EQ(device->draws.size(), 2u) << "the last particle is drawn like the others";
    const RecordingDevice::Draw& first = device->draws[0];
    // Positions are rounded down, not towards zero: 10.7 becomes 10, -3.2 becomes -4 and -0.5
    // becomes -1.
    EXPECT_FLOAT_EQ(first.X(), 10);
    EXPECT_FLOAT_EQ(first.Y(), -4);
    EXPECT_FLOAT_EQ(first.Width(), 6);
    // The colour is stepped before it reaches the device: 1 - 0.032.
    EXPECT_FLOAT_EQ(first.color[3], 0.968f);
    EXPECT_FALSE(first.fallback);
    const RecordingDevice::Draw& second = device->draws[1];
    EXPECT_FLOAT_EQ(second.X(), -1);
    EXPECT_FLOAT_EQ(second.Height(), 8);
    // Depth -5 in front of the sprites: the same z as a sprite placed at -5.
    float at[4];
    (Matrix4::Translation(0, 0, -5) * graphics.viewProjection).TransformPoint(0, 0, 0, at);
    EXPECT_FLOAT_EQ(second.worldViewProj.m[3][2], at[2]);

    // Colours keep stepping with every draw, paused or not; without the effect the device's
    // plain shading draws them.
    physics.paused = true;
    system.Update(0.016f);
    device->ClearLog();
    ParticleSystem::DrawEmitter(*e, device, nullptr);
    ASSERT_EQ(device->draws.size(), 2u);
    EXPECT_TRUE(device->draws[1].fallback);
    // Two draws at -0.08 each take alpha from 1 to 0.84; the paused update between them added
    // nothing.
    EXPECT_FLOAT_EQ(e->particles[2].color[3], 0.84f);
}

TEST_F(ParticleDrawTest, TheGraphicsHookGoesWithTheSystem)
{
    auto* other = new ParticleSystem();
    other->Initialize();
    EXPECT_FALSE(graphics.hasParticles());
    delete other;
    // With the hook cleared, graphics has nothing left to call for a system that is gone.
    EXPECT_EQ(graphics.drawParticles, nullptr);
}

TEST_F(ParticleSystemTest, BadRequestsStayBoundedAndDieQuickly)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A count of zero or less still returns an emitter, just one without particles.
    EXPECT_EQ(system.EmitBurst(0, 2, 0, 0, 1, 1, 1, 1, 1, 1)->count, 0);
    EXPECT_EQ(system.EmitBurst(-5, 2, 0, 0, 1, 1, 1, 1, 1, 1)->count, 0);
    ParticleEmitter* huge = system.EmitBurst(10000000, 2, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(huge->count, ParticleEmitter::MaxParticles);
    // Undefined or endless lives: nothing lives longer than the cap, so nothing lingers.
    system.EmitBurst(100, 2, nan, inf, 1, inf, 1, 1, 1, 1);
    system.EmitBurst(100, 2, 0, 0, nan, nan, 1, 1, 1, 1);
    system.EmitBurst(100, 2, 0, 0, 1, 1e30f, 1, 1, 1, 1);
    // Life is distance / speed, so these three speeds would give a division by zero, negative
    // lives and lives of 0.
    system.EmitWormhole({100, 2, 0, 0, 0, 1, {1, 1, 1, 1}, {1, 1, 1, 1}});
    system.EmitWormhole({100, 2, 0, 0, -10, 1, {1, 1, 1, 1}, {1, 1, 1, 1}});
    system.EmitWormhole({100, 2, 0, 0, inf, 1, {1, 1, 1, 1}, {1, 1, 1, 1}});
    for (const auto& e : system.emitters)
        for (int i = 0; i < e->count; ++i)
        {
            // A NaN fails both comparisons, so the pair rules it out as well.
            EXPECT_GE(e->particles[i].life, 0);
            EXPECT_LE(e->particles[i].life, ParticleEmitter::MaxLife);
            // Steps are divided by life, so a zero or undefined life would show here as infinity
            // or NaN.
            for (float step : e->particles[i].colorStep)
                EXPECT_TRUE(std::isfinite(step));
        }
    // Enough updates of 0.5 to use up the longest life, plus two for rounding and for the pass
    // that finds none alive.
    const int frames = int(ParticleEmitter::MaxLife / 0.5f) + 2;
    for (int i = 0; i < frames && !system.emitters.empty(); ++i)
        system.Update(0.5f);
    EXPECT_TRUE(system.emitters.empty());
}

} // namespace
} // namespace Frame
