#pragma once

#include <cstdint>

namespace Frame
{

struct PadState;

struct MouseState
{
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t dz = 0;
    uint8_t buttons[8] = {};
};

class IInputBackend
{
public:
    virtual ~IInputBackend() = default;

    // Device reads fail while the window is in the background; Acquire succeeds once it is back.
    // Fills keys[KeyCode] with 0x80 for every key held; false when the keyboard is not ours.
    virtual bool ReadKeyboard(uint8_t keys[256]) = 0;
    // Takes the keyboard back; true when reads work again.
    virtual bool AcquireKeyboard() = 0;
    // Motion since the last read and the held buttons (0x80); false when the mouse is not ours.
    virtual bool ReadMouse(MouseState& state) = 0;
    // Takes the mouse back; true when reads work again.
    virtual bool AcquireMouse() = 0;
    // Cursor in client coordinates of a width x height client area (letterboxing undone).
    virtual void GetCursorClient(float clientWidth, float clientHeight, float& x, float& y) = 0;
    // False when no controller is connected at that slot.
    virtual bool ReadPad(int userIndex, PadState& state) = 0;
    // Motor strengths 0..65535; ignored when the pad cannot rumble.
    virtual void SetPadVibration(int userIndex, uint16_t left, uint16_t right) = 0;
};

} // namespace Frame
