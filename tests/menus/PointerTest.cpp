#include "MenuFixture.h"

#include "graphics/Graphics.h"
#include "platform/Input.h"
#include "platform/WindowEvent.h"
#include "platform/WindowsSystem.h"

namespace Frame
{
namespace
{

// The pointer spans the whole 800 x 600 world at every back-buffer size, windowed or full
// screen, so the buttons at the picture's edges stay reachable.
TEST_F(MenuFixture, PointerReachesTheWorldsCornersAfterEveryResolutionChange)
{
    struct Case
    {
        bool fullScreen;
        int width, height;
    };
    const Case cases[] = {{true, 800, 600},   {true, 1280, 960},  {true, 1440, 1080},
                          {false, 1024, 768}, {false, 1280, 960}, {false, 800, 600}};
    for (const Case& c : cases)
    {
        if (c.fullScreen)
            gGraphics->EnterFullScreen();
        else
            gGraphics->LeaveFullScreen();
        gWindows->SetResolution(c.width, c.height);
        // The backend reports the pointer in the client area it was given: the window's.
        const float clientW = gWindows->width, clientH = gWindows->height;
        platform.SetMouse(0.0f, 0.0f);
        gEngine->Pass();
        EXPECT_FLOAT_EQ(gInput->GetMousePosition().x, -400.0f) << c.width;
        EXPECT_FLOAT_EQ(gInput->GetMousePosition().y, 300.0f) << c.width;
        platform.SetMouse(clientW, clientH);
        gEngine->Pass();
        EXPECT_FLOAT_EQ(gInput->GetMousePosition().x, 400.0f) << c.width;
        EXPECT_FLOAT_EQ(gInput->GetMousePosition().y, -300.0f) << c.width;
    }

    // A button in the corner answers a click after a full-screen resolution change.
    Image("Corner.txt", -360.0f, 270.0f, 80.0f, 60.0f);
    Write("Buttons.txt", "1\n1 Corner.txt 1 0\n");
    Write("FirstMenu.txt", "3 Buttons.txt\n");
    gGraphics->EnterFullScreen();
    gWindows->SetResolution(1280, 960);
    EnterMode(MainMenu::FirstMenu);
    const float cornerX = 10.0f * gWindows->width / 800.0f;
    const float cornerY = 10.0f * gWindows->height / 600.0f;
    platform.SetMouse(cornerX, cornerY);
    platform.SetMouseButton(0, true);
    gEngine->Pass();
    platform.SetMouseButton(0, false);
    gEngine->Pass();
    EXPECT_EQ(Count(MessageId::Quit), 1);
}

TEST_F(MenuFixture, ARestoredWindowTakesBackTheModeTheGameShows)
{
    ASSERT_TRUE(gGraphics->fullScreen);
    // The window manager left full screen while the window was minimised.
    platform.fullScreen = false;
    WindowEvent restored;
    restored.type = WindowEvent::Restored;
    platform.Queue(restored);
    gEngine->Pass();
    EXPECT_TRUE(platform.fullScreen);

    gGraphics->LeaveFullScreen();
    platform.fullScreen = true;
    platform.Queue(restored);
    gEngine->Pass();
    EXPECT_FALSE(platform.fullScreen);
}

} // namespace
} // namespace Frame
