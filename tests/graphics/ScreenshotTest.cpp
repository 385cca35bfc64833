#include "GraphicsFixture.h"

#include "graphics/ScreenshotTaker.h"
#include "graphics/gl/GlDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Frame
{
namespace
{

// The screenshot is the frame just drawn, as a PNG that reads back whole.
TEST(Screenshot, SavesTheDrawnFrameAsAValidPng)
{
    TempContent content;
    content.CopyShaders();
    PresentParameters parameters;
    parameters.backBufferWidth = 800;
    parameters.backBufferHeight = 600;
    std::string error;
    IDrawDevice* device = GlDevice::CreateOffscreen(parameters, error);
    if (!device)
        GTEST_SKIP() << error;
    GraphicsWorld world(device);
    world.Start();
    Sprite* red = world.AddSprite(0, 0, 0, 100, 100);
    red->color[1] = red->color[2] = 0.0f;
    world.Frame();

    const std::string folder = (std::filesystem::current_path() / "shots" / "deep").string();
    ScreenshotTaker taker;
    const std::string first = taker.Take(device, folder);
    ASSERT_FALSE(first.empty()) << taker.note;
    EXPECT_EQ(taker.note, "SCREENSHOT SAVED: " + std::filesystem::path(first).filename().string());
    EXPECT_EQ(std::filesystem::path(first).parent_path(), folder);
    std::ifstream file(first, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(ImageFile::Load(first, 0, pixels, w, h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    // The red square in the middle, white elsewhere.
    const unsigned char* centre = &pixels[(300 * 800 + 400) * 4];
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 50);
    const unsigned char* corner = &pixels[(10 * 800 + 10) * 4];
    EXPECT_GT(corner[1], 200);
    for (size_t i = 3; i < pixels.size(); i += 4)
        ASSERT_EQ(pixels[i], 255) << "a see-through pixel at " << i / 4;

    // A second one in the same second gets a name of its own; no temporary files stay.
    const std::string second = taker.Take(device, folder);
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2);

    // Nowhere to write: nothing saved, and the note says so.
    EXPECT_TRUE(taker.Take(device, "/proc/duskfold-screens").empty());
    EXPECT_EQ(taker.note, "THE SCREENSHOT COULD NOT BE SAVED");
    EXPECT_TRUE(taker.Take(device, "").empty());
}

} // namespace
} // namespace Frame
