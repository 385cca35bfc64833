// One scripting pass over 1 000 enemies running a small movement-and-shoot script.
// Build with -DDUSKFOLD_LUA=PUC for the PUC Lua figure; the label names the runtime.

#include "engine/Engine.h"
#include "app/GameConfig.h"
#include "app/GameSetup.h"
#include "gameplay/GameLogic.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scripting/ScriptComponent.h"
#include "scripting/Scripting.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// range(0): enemies; range(1): 1 when they shoot, 0 for movement alone.
void BM_ScriptingPass(benchmark::State& state)
{
    const int enemies = int(state.range(0));
    const bool shooting = state.range(1) != 0;
    fs::path previous = fs::current_path();
    fs::path dir = fs::temp_directory_path() / ("duskfold-bench-" + std::to_string(::getpid()));
    Write(dir / "Camera.txt", "Camera\nTransform 0 0 0 0\n");
    const std::string body = "Body Box 0 0 0 0 10 10 50 100 1 1 1 1 4 8 3 0.5 1 1 1 1\n";
    Write(dir / "Fighter.txt",
          "Transform 0 0 0 1\n" + body + "ScriptComponent LuaScripts/Fighter.lua\n");
    Write(dir / "Bullet.txt",
          "Transform 0 0 0 1\nBody Bullet 0 0 0 0 3 3 5 0 1 1 1 1 4 8 3 0.5 1 1 1 1\n"
          "ScriptComponent none\n");
    Write(dir / "LuaScripts/Fighter.lua",
          "SetVelocity(40 + health * 0.1)\n"
          "SineWave(0.5, 3)\n"
          "if counter > 1 then ChangeAngle(0.5) end\n"
          "if timer > 50 then Rotate(0.2) end\n" +
              std::string(shooting ? "" : "do return end\n") +
              "Shoot(0, -12, -90, 250, 'LuaScripts/SineBullet.lua', 'Bullet.txt', 5, 0)\n"
              "ResetShot()\n");
    Write(dir / "LuaScripts/SineBullet.lua", "SineWave(1, 6)\n");
    fs::current_path(dir);

    Frame::HeadlessPlatform platform;
    Frame::GameConfig config;
    config.seeded = true;
    std::string error;
    Frame::GameSetup::Start(&platform, &platform, config, error);
    for (int i = 0; i < enemies; ++i)
    {
        Frame::GameObject* enemy = Frame::gFactory->Create("Fighter.txt");
        auto* t = enemy->Get<Frame::Transform>(Frame::ComponentTypeId::Transform);
        t->position =
            Frame::Vector2(float(i % 35) * 10.0f - 170.0f, float(i / 35) * 17.0f - 250.0f);
        // Staggered so about one in seven fires on any pass, as a wave does.
        auto* s = enemy->Get<Frame::ScriptComponent>(Frame::ComponentTypeId::ScriptComponent);
        s->shotTimer = float(i % 7) * 0.016f;
    }

    for (auto _ : state)
    {
        Frame::gScripting->Update(0.016f);
        state.PauseTiming();
        // Shots leave at once so every pass sees the same 1 000 enemies.
        for (Frame::GameObject* o = Frame::gFactory->liveObjects.first; o;)
        {
            Frame::GameObject* next = o->newer;
            if (o->name == "Bullet.txt")
                Frame::DestroyObject(o);
            o = next;
        }
        Frame::gFactory->Update(0.0f);
        state.ResumeTiming();
    }
    state.SetLabel(Frame::Scripting::RuntimeName());
    state.counters["components"] = double(Frame::gScripting->scriptComponents.count);

    Frame::gFactory->DestroyAll();
    Frame::gFactory->Update(0.0f);
    Frame::GameSetup::Shutdown();
    fs::current_path(previous);
    fs::remove_all(dir);
}
BENCHMARK(BM_ScriptingPass)
    ->ArgNames({"enemies", "shooting"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
