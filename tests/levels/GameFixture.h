#pragma once

// A whole headless game started in a scratch content folder, for the level and scripting tests.

#include "support/HeadlessGame.h"
#include "support/ScratchFolder.h"

#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "gameplay/GameLogic.h"
#include "objects/GameObjectFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Frame
{
namespace Testing
{

// A scratch working folder named after the running test.
class ContentFolder : public ScratchFolder
{
public:
    ContentFolder() : ScratchFolder(TestName()) {}

private:
    static std::string TestName()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info ? std::string(info->test_suite_name()) + "-" + info->name() : "x";
    }
};

// Start-up as the game does it; see HeadlessGame.
using Game = HeadlessGame;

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
