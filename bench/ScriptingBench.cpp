// One scripting pass over 1 000 enemies running a small movement-and-shoot script.
// Build with -DDUSKFOLD_LUA=PUC for the PUC Lua figure; the label names the runtime.

#include "support/HeadlessGame.h"
#include "support/ScratchFolder.h"

#include "engine/Engine.h"
#include "gameplay/GameLogic.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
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

// range(0): enemies; range(1): 1 when they shoot, 0 for movement alone.
void BM_ScriptingPass(benchmark::State& state)
{
    const int enemies = int(state.range(0));
    const bool shooting = state.range(1) != 0;
    Frame::Testing::ScratchFolder folder("bench-scripting");
    folder.Write("Camera.txt", "Camera\nTransform 0 0 0 0\n");
    // The fighters alone carry this body. Bullets are written with a smaller one of their own
    // below.
    const std::string body = "Body Box 0 0 0 0 10 10 50 100 1 1 1 1 4 8 3 0.5 1 1 1 1\n";
    folder.Write("Fighter.txt",
                 "Transform 0 0 0 1\n" + body + "ScriptComponent LuaScripts/Fighter.lua\n");
    folder.Write("Bullet.txt",
                 "Transform 0 0 0 1\nBody Bullet 0 0 0 0 3 3 5 0 1 1 1 1 4 8 3 0.5 1 1 1 1\n"
                 "ScriptComponent none\n");
    // Both variants hold the same Shoot and ResetShot lines, and without shooting a return is
    // placed ahead of them. Lua allows return only as the last statement of a block, so a bare one
    // in mid-script would not compile, which is why it is wrapped in do ... end.
    folder.Write("LuaScripts/Fighter.lua",
                 "SetVelocity(40 + health * 0.1)\n"
                 "SineWave(0.5, 3)\n"
                 "if counter > 1 then ChangeAngle(0.5) end\n"
                 "if timer > 50 then Rotate(0.2) end\n" +
                     std::string(shooting ? "" : "do return end\n") +
                     "Shoot(0, -12, -90, 250, 'LuaScripts/SineBullet.lua', 'Bullet.txt', 5, 0)\n"
                     "ResetShot()\n");
    folder.Write("LuaScripts/SineBullet.lua", "SineWave(1, 6)\n");

    // Built after the folder and its files, and so destroyed before the folder object is.
    Frame::Testing::HeadlessGame game;
    game.Start(0);
    for (int i = 0; i < enemies; ++i)
    {
        Frame::GameObject* enemy = Frame::gFactory->Create("Fighter.txt");
        auto* t = enemy->Get<Frame::Transform>(Frame::ComponentTypeId::Transform);
        // Rows of 35, 10 apart in x and 17 apart in y, starting at (-170, -250). With 1 000
        // enemies the last, i = 999, is in column 19 of row 28, at (20, 226).
        t->position =
            Frame::Vector2(float(i % 35) * 10.0f - 170.0f, float(i / 35) * 17.0f - 250.0f);
        // Staggered so about one in seven fires on any pass, as a wave does.
        auto* s = enemy->Get<Frame::ScriptComponent>(Frame::ComponentTypeId::ScriptComponent);
        // The step equals the time passed to each update, so neighbouring groups are one pass
        // apart: the timers run from 0 to 0.096.
        s->shotTimer = float(i % 7) * 0.016f;
    }

    for (auto _ : state)
    {
        Frame::gScripting->Update(0.016f);
        state.PauseTiming();
        // Shots leave at once so every pass sees the same 1 000 enemies.
        for (Frame::GameObject* o = Frame::gFactory->liveObjects.first; o;)
        {
            // Read before the destroy call, so the walk never depends on an object that has just
            // been given up.
            Frame::GameObject* next = o->newer;
            if (o->name == "Bullet.txt")
                Frame::DestroyObject(o);
            o = next;
        }
        // The factory finishes the destruction in its update. Zero time is passed because this is
        // cleanup, not another step of the game, and it stays outside the timed span.
        Frame::gFactory->Update(0.0f);
        state.ResumeTiming();
    }
    state.SetLabel(Frame::Scripting::RuntimeName());
    state.counters["components"] = double(Frame::gScripting->scriptComponents.count);
}
BENCHMARK(BM_ScriptingPass)
    ->ArgNames({"enemies", "shooting"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
