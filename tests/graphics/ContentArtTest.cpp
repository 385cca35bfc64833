#include "GraphicsFixture.h"

#include "graphics/Texture.h"

#include <filesystem>

using namespace Frame;

// The shipped art: every texture the game asks for is present and decodes.
TEST(ContentArt, EveryTextureLoadsFromTheContentFolder)
{
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    fs::current_path(fs::path(DUSKFOLD_SOURCE_DIR) / "content");
    {
        GraphicsWorld world;
        world.Start();
        // The 103 distinct game textures and the loading screen's picture and pill.
        EXPECT_EQ(world.graphics.textures.byPath.size(), 105u);
        for (const auto& entry : world.graphics.textures.byPath)
        {
            ASSERT_NE(entry.second, nullptr) << entry.first;
            EXPECT_GT(entry.second->width, 0) << entry.first;
        }
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(ImageFile::Load("Assets/HAND_CURSOR_COMIC.cur", 0xFFFF28AA, pixels, w, h));
        EXPECT_EQ(w, 32);
        EXPECT_EQ(h, 32);
    }
    fs::current_path(previous);
}
