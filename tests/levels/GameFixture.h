#pragma once

// A whole headless game started in a scratch content folder, for the level and scripting tests.

#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "app/GameConfig.h"
#include "app/GameSetup.h"
#include "gameplay/GameLogic.h"
#include "objects/GameObjectFactory.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace Frame
{
namespace Testing
{

// A temporary folder that is the working directory while it lives.
class ContentFolder
{
public:
    ContentFolder()
    {
        static int serial = 0;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "x";
        for (char& c : name)
            if (c == '/')
                c = '_';
        dir =
            std::filesystem::temp_directory_path() / ("duskfold-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(serial++) + "-" + name);
        std::filesystem::create_directories(dir);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    ~ContentFolder()
    {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void Write(const std::string& path, const std::string& text) const
    {
        std::filesystem::path full = dir / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

    std::filesystem::path dir;
    std::filesystem::path previous;
};

// Start-up as the game does it (intro loaded, every script loaded); shut down at the end.
class Game
{
public:
    bool Start(unsigned seed = 1)
    {
        GameConfig config;
        config.seeded = true;
        config.seed = seed;
        std::string error;
        started = GameSetup::Start(&platform, &platform, config, error);
        // A fixture folder lacks most of the game's files; tests look only at later faults.
        ContentFaults::Clear();
        return started;
    }
    ~Game()
    {
        if (!started)
            return;
        gFactory->DestroyAll();
        gFactory->Update(0.0f);
        GameSetup::Shutdown();
    }
    // Deletes what was destroyed, as the factory's turn in a pass does.
    void Flush() { gFactory->Update(0.0f); }

    HeadlessPlatform platform;
    bool started = false;
};

// Archetype lines for fixtures.
inline std::string TransformLine(float x, float y, float rotation, int side)
{
    return "Transform " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(rotation) + " " + std::to_string(side) + "\n";
}
// A box body: velocity, size, health and timer as given, white outline and burst.
inline std::string BodyLine(const char* shape, float width, float height, float health,
                            float timer = 0.0f)
{
    return std::string("Body ") + shape + " 0 0 0 0 " + std::to_string(width) + " " +
           std::to_string(height) + " " + std::to_string(health) + " " + std::to_string(timer) +
           " 1 1 1 1 0 8 3 0.5 1 1 1 1\n";
}
inline std::string SpriteLine(float width, float height)
{
    return "Sprite Assets/none.png 0 0 0 " + std::to_string(width) + " " + std::to_string(height) +
           " 1 1 1 1\n";
}

} // namespace Testing
} // namespace Frame
