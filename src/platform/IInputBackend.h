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
    virtual bool ReadKeyboard(uint8_t keys[256]) = 0;
    virtual bool AcquireKeyboard() = 0;
    virtual bool ReadMouse(MouseState& state) = 0;
    virtual bool AcquireMouse() = 0;
    // Cursor in client coordinates of a width x height client area (letterboxing undone).
    virtual void GetCursorClient(float clientWidth, float clientHeight, float& x, float& y) = 0;
    // False when no controller is connected at that slot.
    virtual bool ReadPad(int userIndex, PadState& state) = 0;
    virtual void SetPadVibration(int userIndex, uint16_t left, uint16_t right) = 0;
};

} // namespace Frame
