#pragma once

// What every fuzz target shares: one headless game started once per process in the content
// folder, and the current input written to a file of its own, since the readers take paths.

#include "app/GameConfig.h"
#include "app/GameSetup.h"
#include "graphics/ScreenText.h"
#include "objects/GameObjectFactory.h"
#include "particles/ParticleSystem.h"
#include "physics/Physics.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace Frame
{
namespace Fuzz
{

// Starts the game on the content folder ($DUSKFOLD_CONTENT, else the source tree's) once.
inline void StartWorld()
{
    static bool started = []
    {
        const char* content = std::getenv("DUSKFOLD_CONTENT");
        std::string dir = content ? content : DUSKFOLD_SOURCE_DIR "/content";
        if (::chdir(dir.c_str()) != 0)
        {
            std::fprintf(stderr, "fuzz: cannot enter '%s'\n", dir.c_str());
            std::abort();
        }
        static HeadlessPlatform platform;
        GameConfig config;
        std::string error;
        if (!GameSetup::Start(&platform, &platform, config, error))
        {
            std::fprintf(stderr, "fuzz: the game does not start: %s\n", error.c_str());
            std::abort();
        }
        return true;
    }();
    (void)started;
}

// A file of this process's own (suffix tells inputs apart within one target).
inline std::string InputPath(const char* suffix = "in")
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/duskfold-fuzz-" + std::to_string(::getpid()) + "-" +
           suffix;
}

inline std::string Write(const uint8_t* data, size_t size, const char* suffix = "in")
{
    std::string path = InputPath(suffix);
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        if (size)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

inline std::string Read(const std::string& path)
{
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb"))
    {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

inline std::string Text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Every object gone and deleted, no text waiting for a frame, and the archetype files read
// afresh: the next input starts
// from the same world.
inline void Reset()
{
    if (gScreenText)
        gScreenText->pending.clear();
    gFactory->DestroyAll();
    gFactory->Update(0.0f);
    gFactory->archetypes.Clear();
    // No pass runs between inputs, so what passes would empty is emptied here: the bursts
    // bodies leave (aged past any lifetime) and the sound calls the recorder logged.
    // An input may have paused the game (a pause menu), which would stop the particles.
    if (gPhysics)
        gPhysics->paused = false;
    if (gParticles)
        gParticles->Update(1000.0f);
    if (gSound)
        if (auto* device = dynamic_cast<RecordingSoundDevice*>(gSound->Device()))
            device->calls.clear();
}

} // namespace Fuzz
} // namespace Frame
