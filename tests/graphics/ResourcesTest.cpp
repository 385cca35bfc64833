/*
 * Checks the texture table, the loading screen and screen text by reading what a RecordingDevice
 * logged. Content files are written before Start, which loads the textures and runs the loading
 * screen's frames. Each later Frame clears the log first, so what Start recorded has to be read
 * before the first such call.
 */
#include "GraphicsFixture.h"

#include "graphics/Texture.h"

using namespace Frame;

TEST(Resources, TextureTableNamesAndFiles)
{
    TempContent content;
    content.Image("Assets/Fighter.png", 300, 70, 0x112233FF);
    content.Image("Assets/Corvette.png", 1, 1, 0xFFFFFFFF);
    content.Write("Assets/Frigate.png", "not an image at all");
    content.Write("Assets/Scout.png", "");
    {
        // A PNG that claims 16384 x 16384 and stops after its header.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0", 29);
        // png was built with an explicit length because it holds zero bytes, where a plain C
        // string would end.
        content.Write("Assets/Goliath.png", png);
        content.Write("Assets/Scarab.png", png + std::string(100, '\0'));
    }
    GraphicsWorld world;
    world.Start();
    Graphics& g = world.graphics;
    Texture* fighter = g.GetTexture("Assets/Fighter.png");
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->width, 300);
    EXPECT_EQ(fighter->height, 70);
    // Names are matched with their case, so this spelling is not found although the file is
    // loaded.
    EXPECT_EQ(g.GetTexture("assets/fighter.png"), nullptr);
    EXPECT_NE(g.GetTexture("Assets/Corvette.png"), nullptr);
    for (const char* broken : {"Assets/Frigate.png", "Assets/Scout.png", "Assets/Goliath.png",
                               "Assets/Scarab.png", "Assets/Missing.png"})
        EXPECT_EQ(g.GetTexture(broken), nullptr) << broken;
    EXPECT_EQ(g.textures.byPath.size(), 2u); // lookups add nothing

    // A second load of the same path replaces the entry and moves its sprites over.
    Sprite* sprite = world.AddSprite(0, 0, 0);
    // The sprite holds the old pointer when the file is loaded again, to show that the load
    // changes it. From then on the test asks the table and no longer uses fighter.
    sprite->texture = fighter;
    content.Image("Assets/Fighter.png", 8, 4, 0x112233FF);
    g.LoadTexture("Assets/Fighter.png");
    EXPECT_EQ(g.textures.byPath.size(), 2u);
    EXPECT_EQ(g.GetTexture("Assets/Fighter.png")->width, 8);
    EXPECT_EQ(sprite->texture, g.GetTexture("Assets/Fighter.png"));
    // Still 2, for Fighter and Corvette: the replaced texture was released on the device.
    EXPECT_EQ(world.recording->texturesAlive, 2);
}

TEST(Resources, LoadingScreenGrowsOnePillPerGroup)
{
    TempContent content;
    content.Image("Assets/MENUItems/LoadingScreen.png", 8, 6, 0x000080FF);
    GraphicsWorld world;
    world.Start();
    const RecordingDevice& device = *world.recording;
    // The picture alone, then one frame per progress step 0 to 5.
    ASSERT_EQ(device.frameEnds.size(), 7u);
    // frameEnds holds the draw count at the end of each frame, so a frame's draws run from the
    // previous end up to its own. Index 0 is the picture alone, index 1 is step 0, and index 3 is
    // therefore step 2.
    size_t start = device.frameEnds[2];
    size_t end = device.frameEnds[3];
    ASSERT_EQ(end - start, 4u); // the frame after step 2: the picture and three pills
    const RecordingDevice::Draw& picture = device.draws[start];
    EXPECT_EQ(picture.texture, "Assets/MENUItems/LoadingScreen.png");
    EXPECT_FLOAT_EQ(picture.Width(), 800.0f);
    for (int n = 0; n < 3; ++n)
    {
        const RecordingDevice::Draw& pill = device.draws[start + 1 + size_t(n)];
        // The pills stand at -242, -142 and -42, so each 110 wide pill overlaps the next by 10.
        EXPECT_FLOAT_EQ(pill.X(), -242.0f + 100.0f * float(n));
        EXPECT_FLOAT_EQ(pill.Y(), -250.0f);
        EXPECT_FLOAT_EQ(pill.Width(), 110.0f);
        EXPECT_EQ(pill.texture, ""); // no pill file: drawn untextured
        EXPECT_EQ(pill.role, QuadBuffer::Static);
    }
    // Loading is over: its sprites are gone and the first game frame draws nothing.
    EXPECT_TRUE(world.graphics.sprites.empty());
    world.Frame();
    EXPECT_TRUE(world.recording->draws.empty());
}

TEST(Resources, ScreenTextIsDrawnInTheNextFrameOnly)
{
    GraphicsWorld world;
    world.Start();
    ScreenText& text = *world.graphics.screenText;
    text.AddText("Score 10", 570, 575, 0);
    text.AddText("Score 10", 570, 575, 0);
    world.Frame();
    ASSERT_EQ(world.recording->texts.size(), 2u);
    // Equal texts are not merged, and the box runs from the given corner to the far edges of the
    // 800 x 600 screen.
    const RecordingDevice::Text& t = world.recording->texts[1];
    EXPECT_EQ(t.text, "Score 10");
    EXPECT_EQ(t.left, 570);
    EXPECT_EQ(t.top, 575);
    EXPECT_EQ(t.right, 800);
    EXPECT_EQ(t.bottom, 600);
    EXPECT_EQ(t.argb, 0xFFFFFFFFu);
    world.Frame();
    EXPECT_TRUE(world.recording->texts.empty());

    // Texts added while frames are skipped wait for the next drawn frame.
    world.graphics.MarkDeviceLost();
    world.recording->statuses = {DeviceStatus::Lost};
    text.AddText("one", 0, 0, 0);
    // This frame is skipped because the device reports Lost, so the first text is still waiting
    // when the second is added.
    world.Frame();
    text.AddText("two", 0, 0, 1);
    world.Frame();
    ASSERT_EQ(world.recording->texts.size(), 2u);
    EXPECT_EQ(world.recording->texts[0].text, "one");
    EXPECT_EQ(world.recording->texts[1].format, 1u);

    world.graphics.ChangeResolution(1280, 960);
    text.AddText("wide", 10, 10, 0);
    world.Frame();
    ASSERT_EQ(world.recording->texts.size(), 1u);
    EXPECT_EQ(world.recording->texts[0].right, 1280);
    EXPECT_EQ(world.recording->texts[0].bottom, 960);
}

TEST(Resources, NoFontStillCollectsAndDropsTexts)
{
    GraphicsWorld world;
    world.recording->failFont = true;
    world.Start();
    world.graphics.screenText->AddText("lost", 0, 0, 0);
    world.Frame();
    EXPECT_TRUE(world.recording->texts.empty());
    // Without a font the frame still empties the list, so texts do not pile up.
    EXPECT_TRUE(world.graphics.screenText->pending.empty());
}
