// Frame cost of the OpenGL device on llvmpipe (SDL's offscreen driver) at 800 x 600.
#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "graphics/IDrawDevice.h"
#include "graphics/PresentParameters.h"
#include "graphics/Sprite.h"
#include "graphics/gl/GlDevice.h"
#include "graphics/gl/GlDrawDevice.h"
#include "levels/GameStateManager.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "particles/ParticleSystem.h"
#include "physics/Physics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

using namespace Frame;

namespace
{

// Builds a w by h texture with four bytes per pixel; the seed goes into the first three, so the
// textures of one scene do not hold the same pixels.
Texture* MakeTexture(GlDrawDevice* device, int w, int h, unsigned seed)
{
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        // The casts keep the low eight bits, so the pattern wraps: with seed 1, pixel 1 (i = 4)
        // gets 41 here, and the value repeats every 64 pixels.
        pixels[i] = (unsigned char)(seed * 37 + i);
        pixels[i + 1] = (unsigned char)(seed * 91 + i / 7);
        pixels[i + 2] = (unsigned char)(seed * 13);
        // i / 4 is the pixel index, so pixels 0, 5, 10 and so on get a fourth byte of 0 and the
        // rest get 255.
        pixels[i + 3] = (i / 4) % 5 == 0 ? 0 : 255;
    }
    return device->CreateTextureFromPixels(pixels.data(), w, h);
}

// Builds one scene and times drawing it over and over. The current directory is process-wide, so
// it is saved first and put back on both ways out.
void RunFrame(benchmark::State& state, int spriteCount, int particleCount)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "duskfold_bench_gfx";
    fs::create_directories(dir / "Shaders");
    // Overwriting lets a second run reuse the folder; without that option copy_file fails on a
    // file that already exists.
    for (const char* name : {"Basic.fx", "Debug.fx"})
        fs::copy_file(fs::path(DUSKFOLD_BENCH_SOURCE_DIR) / "content/Shaders" / name,
                      dir / "Shaders" / name, fs::copy_options::overwrite_existing);
    fs::path previous = fs::current_path();
    fs::current_path(dir);

    PresentParameters parameters;
    parameters.backBufferWidth = 800;
    parameters.backBufferHeight = 600;
    std::string error;
    IDrawDevice* device = GlDevice::CreateOffscreen(parameters, error);
    // SkipWithError does not leave the function, so the return is needed, and the directory is
    // restored before it.
    if (!device)
    {
        fs::current_path(previous);
        state.SkipWithError(("no OpenGL: " + error).c_str());
        return;
    }
    auto* gl = static_cast<GlDrawDevice*>(device);
    {
        // The inner scope destroys the scene before the current directory changes back.
        GameObjectFactory factory;
        GameStateManager states;
        Physics physics;
        GameLogic logic;
        Graphics graphics;
        graphics.device = device;
        graphics.Initialize();
        states.currentState = 1;

        std::vector<std::unique_ptr<Transform>> transforms;
        std::vector<std::unique_ptr<Sprite>> sprites;
        // Each transform and sprite is its own heap object, so the raw pointers given to graphics
        // and kept in s->transform stay valid when the vectors grow.
        auto add = [&](float x, float y, int side, float w, float h, Texture* texture)
        {
            transforms.push_back(std::make_unique<Transform>());
            transforms.back()->position = Vector2{x, y};
            transforms.back()->side = side;
            sprites.push_back(std::make_unique<Sprite>());
            Sprite* s = sprites.back().get();
            s->size = Vector2{w, h};
            s->transform = transforms.back().get();
            s->texture = texture;
            graphics.RegisterSprite(s);
            return s;
        };
        Sprite** layers[] = {&graphics.humanBackground,      &graphics.alienBackground,
                             &graphics.frontAlienBackground, &graphics.frontHumanBackground,
                             &graphics.backHumanBackground,  &graphics.backAlienBackground};
        // Even indices sit at x = -200 and odd ones at 200, each 400 wide, so three layers stack
        // on x -400 to 0 and three on 0 to 400.
        for (int i = 0; i < 6; ++i)
            *layers[i] = add(i % 2 ? 200.0f : -200.0f, 0, 3, 400, 800,
                             MakeTexture(gl, 512, 1024, unsigned(i)));
        graphics.hudSprite = add(0, 0, 3, 800, 600, MakeTexture(gl, 800, 600, 7));
        graphics.hudSprite->depth = -20;
        std::vector<Texture*> kinds;
        for (unsigned k = 0; k < 10; ++k)
            kinds.push_back(MakeTexture(gl, 64, 64, 20 + k));
        // Positions come from the index, so each run draws the same scene. Sprite 11 lands at
        // (-178, -287) on side 1 with texture 1; consecutive sprites never share a texture.
        for (int i = 0; i < spriteCount; ++i)
            add(float((i * 37) % 390 - 195), float((i * 53) % 580 - 290), i % 2, 32, 32,
                kinds[size_t(i) % kinds.size()])
                ->animated = false;

        // Long-lived bursts, so the count stays put while frames repeat.
        ParticleSystem particles;
        particles.Initialize();
        // The loop tests the live count, not a number of bursts, so a burst that yields fewer live
        // particles than asked for is made up by the next.
        for (int i = 0; particles.LiveParticles() < particleCount; ++i)
            particles.EmitBurst(std::min(100, particleCount - particles.LiveParticles()), 8.0f,
                                float((i * 97) % 700 - 350), float((i * 61) % 500 - 250), 2.0f,
                                1000.0f, 1.0f, 0.6f, 0.2f, 1.0f);
        Texture* spark = MakeTexture(gl, 16, 16, 99);
        // Done after the bursts, since these create the emitters that need the texture.
        for (auto& emitter : particles.emitters)
            emitter->texture = spark;
        for (auto _ : state)
        {
            // The loop itself calls only the graphics update, not particles.Update. Finish is
            // inside the timed part, so any waiting it does counts towards the frame.
            graphics.Update(0.016f);
            device->Finish();
        }
        // Read once after the loop, so it is the figure the last frame left, not a sum over
        // frames.
        state.counters["quads"] = graphics.drawsThisFrame;
        // Sprites point to transforms and are registered with graphics, so they are released while
        // both still exist.
        sprites.clear();
    }
    fs::current_path(previous);
}

// Six background layers, the HUD, 300 sprites and 500 particles.
void BM_TypicalLevelFrame(benchmark::State& state)
{
    RunFrame(state, 300, 500);
}
// 2 000 sprites and 3 000 particles.
void BM_StressFrame(benchmark::State& state)
{
    RunFrame(state, 2000, 3000);
}

} // namespace

// CPU time is the game thread's: llvmpipe's rasteriser threads stand in for a GPU.
BENCHMARK(BM_TypicalLevelFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMillisecond);
