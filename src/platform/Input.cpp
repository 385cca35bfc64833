/*
 * Reads keyboard, mouse and controller through the backend on each Update and keeps the current
 * and previous results for the query methods. ReadDevices does the reading, then the tap, when one
 * is set, is handed the result and may replace it. The constructor publishes the object as gInput,
 * and the destructor withdraws it only if it is still the current one.
 */
#include "platform/Input.h"

#include "platform/Gamepad.h"
#include "platform/IInputTap.h"
#include "platform/KeyCodes.h"
#include "platform/WindowsSystem.h"

#include <cstring>

namespace Frame
{

Input* gInput = nullptr;

namespace
{
constexpr float worldWidth = 800.0f;
constexpr float worldHeight = 600.0f;

struct MenuKey
{
    int key;
    uint16_t pad;
};
constexpr MenuKey menuKeys[] = {
    {DIK_UP, PAD_DPAD_UP},       {DIK_DOWN, PAD_DPAD_DOWN}, {DIK_LEFT, PAD_DPAD_LEFT},
    {DIK_RIGHT, PAD_DPAD_RIGHT}, {DIK_RETURN, PAD_A},       {DIK_NUMPADENTER, PAD_A},
    {DIK_ESCAPE, PAD_B},         {DIK_BACK, PAD_B},
};
} // namespace

uint16_t Input::MenuKeysDown() const
{
    uint16_t pad = 0;
    for (const MenuKey& k : menuKeys)
        if (IsKeyDown(k.key))
            pad |= k.pad;
    return pad;
}

uint16_t Input::MenuKeysTriggered() const
{
    uint16_t pad = 0;
    // Triggers are judged per key, so pressing keypad Enter while Return is held gives PAD_A
    // again.
    for (const MenuKey& k : menuKeys)
        if (IsKeyTriggered(k.key))
            pad |= k.pad;
    return pad;
}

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
    ReadDevices(dt);
    if (tap)
        tap->InputRead(*this);
}

void Input::ReadDevices(float dt)
{
    // The old table is saved before the clear, because IsKeyTriggered compares the two. With the
    // keyboard lost, the cleared table makes held keys read as released.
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
        float clientX = 0.0f, clientY = 0.0f;
        devices->GetCursorClient(width, height, clientX, clientY);
        // The client area shows the whole world, whatever the back buffer's size: scaling by
        // the back buffer too would shrink the reach in full screen after a resolution change.
        mousePosition.x = (clientX - width / 2.0f) * worldWidth / width;
        // The centre is (0, 0) and y grows upwards: in a 1600 x 1200 client area the top right
        // corner, (1600, 0), becomes (400, 300).
        mousePosition.y = -(clientY - height / 2.0f) * worldHeight / height;
        mouseVelocity = mousePosition - previousMousePosition;
    }

    vibrationTime -= dt;
    // The stop is repeated for about half a second after the time runs out, then no longer sent.
    if (vibrationTime < 0.0f && vibrationTime > -0.5f)
        gamepad->Vibrate(0, 0);

    padState = gamepad->Poll();
}

} // namespace Frame
