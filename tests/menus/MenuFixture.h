#pragma once

#include "app/GameSetup.h"
#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "engine/Message.h"
#include "graphics/ScreenText.h"
#include "graphics/Sprite.h"
#include "levels/GameStateManager.h"
#include "menus/MainMenu.h"
#include "menus/MenuLoader.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Frame
{

// The whole engine on the headless platform in a folder of small menu files, parked in the
// menu state so that nothing but the menu reacts to clicks.
struct MenuFixture : ::testing::Test
{
    void SetUp() override
    {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() /
              ("duskfold-menus-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        previous = fs::current_path();
        fs::current_path(dir);
        // The player's own files stay inside the test's folder.
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        BeforeStart();
        ASSERT_TRUE(GameSetup::Start(&platform, &platform));
        gEngine->broadcastObserver = [](const Message* m, void* self)
        { static_cast<MenuFixture*>(self)->broadcasts.push_back(m->id); };
        gEngine->broadcastObserverContext = this;
        gStates->SetState(GameState::MainMenu);
        gEngine->Pass();
        ContentFaults::Clear(); // the fixture folder lacks most of the game's files
    }
    // Files the systems read at start-up go in here.
    virtual void BeforeStart() {}
    void TearDown() override
    {
        // The factory leaves its objects to the end of the program; tests free them.
        if (gFactory)
        {
            gFactory->DestroyAll();
            gFactory->Update(0.0f);
        }
        GameSetup::Shutdown();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }

    static void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(name, std::ios::binary) << text;
    }
    // An image archetype: a sprite of the given size at (x, y), on both sides.
    static void Image(const std::string& name, float x = 0.0f, float y = 0.0f, float width = 100.0f,
                      float height = 40.0f)
    {
        Write(name, "Transform " + std::to_string(x) + " " + std::to_string(y) +
                        " 0 2\nSprite Assets/" + name + ".png 0 0 1 " + std::to_string(width) +
                        " " + std::to_string(height) + " 1 1 1 1\n");
    }

    // Cursor over a world position (origin at the centre, y up).
    void MouseAt(float x, float y) { platform.SetMouse(x + 400.0f, 300.0f - y); }
    void MouseAt(const MenuSprite& sprite) { MouseAt(sprite.X(), sprite.Y()); }
    // Button 0 goes down in one pass and up in the next, with the cursor over the point.
    void Click(float x, float y)
    {
        MouseAt(x, y);
        platform.SetMouseButton(0, true);
        gEngine->Pass();
        platform.SetMouseButton(0, false);
        gEngine->Pass();
    }
    void Click(const MenuSprite& sprite) { Click(sprite.X(), sprite.Y()); }
    void Pad(uint16_t mask)
    {
        platform.SetPadConnected(true);
        platform.SetPadButton(mask, true);
        gEngine->Pass();
        platform.SetPadButton(mask, false);
        gEngine->Pass();
    }
    void EnterMode(int mode)
    {
        gMainMenu->mode = mode;
        gEngine->Pass();
    }
    int Count(int id) const
    {
        int n = 0;
        for (int b : broadcasts)
            n += b == id;
        return n;
    }
    // Texts the menu added in the last pass, for the next frame.
    std::vector<ScreenText::Entry> Texts() const { return gScreenText->pending; }
    bool HasText(const std::string& text, int left, int top) const
    {
        for (const ScreenText::Entry& entry : gScreenText->pending)
            if (entry.text == text && entry.left == left && entry.top == top)
                return true;
        return false;
    }

    // The text's box centre in back-buffer pixels, or (-1, -1) when it was not added.
    std::pair<int, int> CentreOf(const std::string& text) const
    {
        for (const ScreenText::Entry& entry : gScreenText->pending)
            if (entry.text == text)
                return {(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2};
        return {-1, -1};
    }
    // Centred (within a pixel) on the world point at a back buffer of width x height.
    bool CentredAt(const std::string& text, float x, float y, int width = 800,
                   int height = 600) const
    {
        auto [cx, cy] = CentreOf(text);
        const float wantX = (x + 400.0f) * float(width) / 800.0f;
        const float wantY = (300.0f - y) * float(height) / 600.0f;
        return std::abs(float(cx) - wantX) <= 1.0f && std::abs(float(cy) - wantY) <= 1.0f;
    }

    std::filesystem::path dir, previous;
    HeadlessPlatform platform;
    std::vector<int> broadcasts;
};

} // namespace Frame
