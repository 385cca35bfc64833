#include "engine/Engine.h"
#include "engine/ISystem.h"
#include "engine/Message.h"
#include "gameplay/GameLogic.h"
#include "graphics/Effect.h"
#include "graphics/Graphics.h"
#include "graphics/RecordingDevice.h"
#include "levels/GameStateManager.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "particles/ParticleSystem.h"
#include "physics/Body.h"
#include "physics/Physics.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Frame
{
namespace
{

// Counts what the pass reports, like the one system that listens to collisions would.
class CollisionCounter : public ISystem
{
public:
    void Update(float) override {}
    std::string GetName() override { return "Counter"; }
    void SendMessage(Message* message) override { reports += message->id == MessageId::Collision; }
    long reports = 0;
};

// A level-sized scene: main-list bodies (boxes, circles, a few wormholes, the ship) and
// bullet-list bodies, all on one side; every second bullet sits near a main body.
class CollisionScene
{
public:
    explicit CollisionScene(int mainCount = 200, int bulletCount = 2000)
    {
        dir = std::filesystem::temp_directory_path() / "duskfold-bench-physics";
        std::filesystem::create_directories(dir);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        physics.Initialize();
        engine.dt = 0.016f;
        engine.AddSystem(&counter);
        std::srand(1);
        mains.resize(size_t(mainCount));
        for (int i = 0; i < mainCount; ++i)
        {
            const char* shape = i % 20 == 0 ? "Wormhole" : (i % 2 ? "Box" : "Circle");
            Body* b = Spawn("Main.txt", shape, 16, 12, Coord(380), Coord(290));
            b->transform->rotation = float(std::rand() % 628) / 100.0f;
            mains[i] = b;
        }
        logic.player = mains[1];
        for (int i = 0; i < bulletCount; ++i)
        {
            const char* shape = i % 50 == 0 ? "Laser" : (i % 25 == 0 ? "Landmine" : "Bullet");
            Body* b = Spawn("Shot.txt", shape, 3, 40, Coord(380), Coord(290));
            if (i % 2 == 0)
            {
                // Near a main body: inside its bounding circle, touching or just missing.
                const Vector2 at = mains[size_t(std::rand() % mainCount)]->transform->position;
                b->transform->position = Vector2(at.x + Coord(14), at.y + Coord(14));
            }
            b->shiftCooldown = float(i % 3) - 1.0f;
        }
    }

    ~CollisionScene()
    {
        factory.DestroyAll();
        factory.Update(0);
        std::filesystem::current_path(previous);
    }

    static float Coord(int range) { return float(std::rand() % (2 * range + 1) - range); }

    Body* Spawn(const std::string& name, const std::string& shape, float w, float h, float x,
                float y)
    {
        // One file per shape: the factory reads each file once.
        const std::string file = shape + "-" + name;
        std::ofstream(file) << "Transform 0 0 0 1\nBody " << shape << " 0 0 0 0 " << w << " " << h
                            << " 1 0 1 1 1 1 0 1 1 1 1 1 1 1\n";
        Body* b = factory.Create(file)->Get<Body>(ComponentTypeId::Body);
        b->transform->position = Vector2(x, y);
        return b;
    }

    std::filesystem::path dir, previous;
    Engine engine;
    GameObjectFactory factory;
    Physics physics;
    GameStateManager states;
    GameLogic logic;
    ParticleSystem particles;
    CollisionCounter counter;
    std::vector<Body*> mains;
};

void BM_CollisionPass(benchmark::State& state)
{
    CollisionScene scene(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        scene.physics.CollisionPass();
    state.counters["reportsPerPass"] = double(scene.counter.reports) / double(state.iterations());
    state.counters["mainBodies"] = scene.physics.mainList.count;
    state.counters["bulletBodies"] = scene.physics.bulletList.count;
}
// 2 200 bodies, as a busy level; 10 000, far past the heaviest.
BENCHMARK(BM_CollisionPass)
    ->ArgNames({"main", "bullets"})
    ->Args({200, 2000})
    ->Args({1000, 9000})
    ->Unit(benchmark::kMicrosecond);

// The recording device without its log: what is left is the particle code itself.
class CountingDevice : public RecordingDevice
{
public:
    void DrawQuad() override { ++drawCount; }
    void ApplyPass(const Effect&, unsigned) override {}
};

void BM_ParticleUpdateAndDraw(benchmark::State& state)
{
    GameObjectFactory factory;
    GameStateManager states;
    Physics physics;
    GameLogic logic;
    Graphics graphics;
    CountingDevice* device = new CountingDevice();
    graphics.device = device;
    graphics.Initialize();
    graphics.SetupCamera();
    // One technique with one pass, as the basic effect has.
    Effect effect;
    std::string error;
    effect.Parse("@technique Technique0\n@pass P0\n@vertex\nv\n@fragment\nf\n@end\n", error);
    effect.device = device;
    ParticleSystem system;
    system.Initialize();
    std::srand(2);
    // 10 000 live particles: wormholes of 500 (none dead at birth) and bursts whose tenth
    // dead at birth is made up by a larger count. Lives of seconds to minutes, so refilling
    // every 100 passes (1.6 s) keeps the count.
    auto refill = [&system]
    {
        system.emitters.clear();
        for (int i = 0; i < 10; ++i)
        {
            system.EmitWormhole({500, 4, 0, 0, 0.5f, 50, {1, 1, 1, 1}, {0, 0, 1, 0}});
            system.EmitColorBurst({556, 4, 0, 0, 3, 100, {1, 1, 1, 1}, {1, 0, 0, 0}});
        }
    };
    refill();
    int passes = 0;
    for (auto _ : state)
    {
        if (++passes % 100 == 0)
        {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
        system.Update(0.016f);
        ParticleSystem::DrawAll(device, &effect);
    }
    state.counters["liveParticles"] = system.LiveParticles();
    state.counters["drawsPerPass"] = double(device->drawCount) / double(state.iterations());
}
BENCHMARK(BM_ParticleUpdateAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Frame
