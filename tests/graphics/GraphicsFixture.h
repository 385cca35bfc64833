/*
 * Gives graphics tests a scratch content folder and a small set of game systems to draw with. A
 * test that needs files builds TempContent first, because it changes the working directory and
 * relative paths such as Assets/x.png then lead into the scratch folder. It then builds
 * GraphicsWorld, calls Start, adds sprites and calls Frame, after which the recording device holds
 * what that one frame drew.
 */
#pragma once

#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "graphics/RecordingDevice.h"
#include "graphics/ScreenText.h"
#include "graphics/Sprite.h"
#include "graphics/image/ImageFile.h"
#include "levels/GameStateManager.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Physics.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Frame
{

// A scratch content folder, entered for the test's lifetime; named per process, so runs of
// the suite side by side on one machine do not share it.
class TempContent
{
public:
    TempContent()
    {
        namespace fs = std::filesystem;
        // current_test_info is null when no test is running, so a TempContent can only be built
        // inside a test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("duskfold_gfx_" + std::string(info->test_suite_name()) +
                                            "_" + info->name() + "_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Assets" / "MENUItems");
        fs::create_directories(root / "Shaders");
        previous = fs::current_path();
        fs::current_path(root);
    }
    ~TempContent()
    {
        // The working directory is restored before the folder it pointed to is removed, and the
        // error_code overloads report failures without throwing from the destructor.
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    void Write(const std::string& path, const std::string& text) const
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A solid image, optionally with its left columns set to another colour.
    void Image(const std::string& path, int w, int h, unsigned rgba, int leftColumns = 0,
               unsigned leftRgba = 0) const
    {
        std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // Colours are packed as 0xRRGGBBAA: 0x112233FF becomes the bytes 0x11, 0x22, 0x33,
                // 0xFF.
                unsigned c = x < leftColumns ? leftRgba : rgba;
                unsigned char* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
                p[0] = (c >> 24) & 0xFF, p[1] = (c >> 16) & 0xFF, p[2] = (c >> 8) & 0xFF,
                p[3] = c & 0xFF;
            }
        // A failed ASSERT_TRUE returns from this helper only; the calling test runs on.
        ASSERT_TRUE(ImageFile::SavePng(path, pixels, w, h));
    }
    void CopyShaders() const
    {
        for (const char* name : {"Basic.fx", "Debug.fx"})
            std::filesystem::copy_file(
                std::string(DUSKFOLD_SOURCE_DIR) + "/content/Shaders/" + name,
                std::string("Shaders/") + name, std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path root;
    std::filesystem::path previous;
};

// The systems drawing reads, with Graphics on a recording device.
class GraphicsWorld
{
public:
    explicit GraphicsWorld(IDrawDevice* device = nullptr)
    {
        // recording stays null when the caller brings a device, so a test that reads the log has
        // to use the default one.
        graphics.device = device ? device : (recording = new RecordingDevice());
    }
    void Start() { graphics.Initialize(); }

    // A free-standing sprite (no game object) at a place and side.
    Sprite* AddSprite(float x, float y, int side, float w = 10, float h = 10)
    {
        // Held by pointer, so the raw addresses given to the sprite and to graphics stay valid
        // when the vectors grow.
        transforms.push_back(std::make_unique<Transform>());
        Transform* t = transforms.back().get();
        t->position = Vector2{x, y};
        t->side = side;
        sprites.push_back(std::make_unique<Sprite>());
        Sprite* s = sprites.back().get();
        s->size = Vector2{w, h};
        s->transform = t;
        graphics.RegisterSprite(s);
        return s;
    }

    void Frame(float dt = 0.016f)
    {
        if (recording)
            recording->ClearLog();
        graphics.Update(dt);
    }

    // Members are destroyed from the bottom up: sprites go before their transforms, and both go
    // before graphics and the systems above it.
    GameObjectFactory factory;
    GameStateManager states;
    Physics physics;
    GameLogic logic;
    Graphics graphics;
    RecordingDevice* recording = nullptr;
    std::vector<std::unique_ptr<Transform>> transforms;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

} // namespace Frame
