#include "graphics/Graphics.h"

#include "platform/IWindowBackend.h"

namespace Frame
{

Graphics* gGraphics = nullptr;

Graphics::Graphics() { gGraphics = this; }

Graphics::~Graphics()
{
    if (gGraphics == this)
        gGraphics = nullptr;
}

void Graphics::AttachWindow(IWindowBackend* gameWindow, int backWidth, int backHeight)
{
    window = gameWindow;
    width = backWidth;
    height = backHeight;
}

void Graphics::Initialize()
{
    pixelScale = width * 0.00125f;
    if (window)
    {
        window->SetFullScreen(fullScreen);
        cursor = window->LoadCursorFile("Assets/HAND_CURSOR_COMIC.cur");
    }
}

void Graphics::Update(float)
{
    if (window)
        window->WaitForFrame();
}

void Graphics::ResetDevice()
{
    deviceLost = false;
    testDevice = false;
}

void Graphics::EnterFullScreen()
{
    fullScreen = true;
    if (window)
        window->SetFullScreen(true);
}

void Graphics::LeaveFullScreen()
{
    fullScreen = false;
    if (window)
        window->SetFullScreen(false);
}

void Graphics::ChangeResolution(int backWidth, int backHeight)
{
    width = backWidth;
    height = backHeight;
    pixelScale = width * 0.00125f;
    ResetDevice();
}

void Graphics::WindowResized(int, int) {}

} // namespace Frame
