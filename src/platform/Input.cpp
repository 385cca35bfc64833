#include "platform/Input.h"

#include "platform/Gamepad.h"
#include "platform/WindowsSystem.h"

#include <cstring>

namespace Frame
{

Input* gInput = nullptr;
float (*Input::pixelScale)() = nullptr;

Input::Input(IInputBackend* backend) : devices(backend)
{
    gamepad = new Gamepad(1, backend);
    padState = gamepad->Poll();
    gInput = this;
}

Input::~Input()
{
    delete gamepad;
    if (gInput == this)
        gInput = nullptr;
}

void Input::InitDevices(IInputBackend* backend)
{
    devices = backend;
    gamepad->backend = backend;
    Update(0.16f);
}

void Input::Initialize()
{
    if (devices)
    {
        devices->AcquireKeyboard();
        devices->AcquireMouse();
    }
    padState = gamepad->Poll();
    vibrationTime = 0.0f;
}

void Input::Update(float dt)
{
    std::memcpy(previousKeys, keys, sizeof keys);
    std::memset(keys, 0, sizeof keys);
    if (!devices)
        return;
    if (!devices->ReadKeyboard(keys))
    {
        if (!devices->AcquireKeyboard())
            return;
        devices->ReadKeyboard(keys);
    }

    previousMouseButtons[0] = mouseState.buttons[0];
    previousMouseButtons[1] = mouseState.buttons[1];
    mouseState = MouseState();
    if (!devices->ReadMouse(mouseState))
    {
        if (!devices->AcquireMouse())
            return;
        devices->ReadMouse(mouseState);
    }
    else
    {
        previousMousePosition = mousePosition;
        float width = gWindows ? gWindows->width : 800.0f;
        float height = gWindows ? gWindows->height : 600.0f;
        float scale = pixelScale ? pixelScale() : 1.0f;
        float clientX = 0.0f, clientY = 0.0f;
        devices->GetCursorClient(width, height, clientX, clientY);
        mousePosition.x = (clientX - width / 2.0f) / scale;
        mousePosition.y = -(clientY - height / 2.0f) / scale;
        mouseVelocity = mousePosition - previousMousePosition;
    }

    vibrationTime -= dt;
    if (vibrationTime < 0.0f && vibrationTime > -0.5f)
        gamepad->Vibrate(0, 0);

    padState = gamepad->Poll();
}

} // namespace Frame
