// The physics pass in the real levels, headless on the shipped content with a fixed seed, fire
// held and the ship weaving: every pass timed on its own, reported as the median, p99 and worst.

#include "support/HeadlessGame.h"

#include "engine/Engine.h"
#include "engine/GameState.h"
#include "engine/ISystem.h"
#include "gameplay/GameLogic.h"
#include "levels/GameStateManager.h"
#include "physics/Physics.h"
#include "platform/KeyCodes.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace Frame
{
namespace
{

// Stands in for Physics in the engine's list and times each of its updates.
class TimedSystem : public ISystem
{
public:
    explicit TimedSystem(ISystem* inner) : inner(inner) {}
    void Initialize() override { inner->Initialize(); }
    void Update(float dt) override
    {
        const auto start = std::chrono::steady_clock::now();
        inner->Update(dt);
        const auto end = std::chrono::steady_clock::now();
        if (CurrentGameState(0) >= GameState::Level1 && CurrentGameState(0) <= GameState::Level5)
        {
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            bodies = std::max(bodies, gPhysics->mainList.count + gPhysics->bulletList.count);
            paused += gPhysics->paused;
        }
    }
    void SendMessage(Message* message) override { inner->SendMessage(message); }
    std::string GetName() override { return inner->GetName(); }

    ISystem* inner;
    std::vector<double> micros;
    int bodies = 0;
    int paused = 0;
};

void BM_LevelPhysics(benchmark::State& state)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(DUSKFOLD_BENCH_SOURCE_DIR) / "content");
    auto game = std::make_unique<Testing::HeadlessGame>();
    game->Start(1);
    HeadlessPlatform& platform = game->platform;
    auto at = std::find(gEngine->systems.begin(), gEngine->systems.end(), gPhysics);
    TimedSystem timed(gPhysics);
    if (at != gEngine->systems.end())
        *at = &timed;
    gStates->SetState(int(state.range(0)));
    gStates->Update(0.0f);
    platform.SetKey(DIK_SPACE, true);
    for (auto _ : state)
        for (int pass = 0; pass < 7500 && gEngine->running; ++pass)
        {
            // Weave across the lane every two seconds so the ship meets the waves.
            platform.SetKey(DIK_A, pass % 250 < 125);
            platform.SetKey(DIK_D, pass % 250 >= 125);
            gEngine->Pass();
        }
    if (at != gEngine->systems.end())
        *at = gPhysics;
    game.reset();
    std::filesystem::current_path(previous);

    std::vector<double>& t = timed.micros;
    std::sort(t.begin(), t.end());
    if (t.empty())
        return;
    state.counters["passes"] = double(t.size());
    state.counters["mostBodies"] = timed.bodies;
    state.counters["paused"] = timed.paused;
    state.counters["median_us"] = t[t.size() / 2];
    state.counters["p99_us"] = t[std::min(t.size() - 1, t.size() * 99 / 100)];
    state.counters["worst_us"] = t.back();
}
BENCHMARK(BM_LevelPhysics)
    ->ArgName("level")
    ->DenseRange(1, 5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Frame
