#pragma once

#include "platform/IInputBackend.h"

namespace Frame
{

// Stands between the player's devices and the input system: hands on what the devices read,
// through the input system's bindings in its current control mode, and keeps the rumble off
// when the player turned it off. Only while the input system reads from it: a replay stands
// in for it, and a viewer reading the keyboard meanwhile sees the keys as they are.
class BoundInput : public IInputBackend
{
public:
    explicit BoundInput(IInputBackend* devices) : devices(devices) {}

    bool ReadKeyboard(uint8_t keys[256]) override;
    bool AcquireKeyboard() override { return devices->AcquireKeyboard(); }
    bool ReadMouse(MouseState& state) override { return devices->ReadMouse(state); }
    bool AcquireMouse() override { return devices->AcquireMouse(); }
    void GetCursorClient(float clientWidth, float clientHeight, float& x, float& y) override
    {
        devices->GetCursorClient(clientWidth, clientHeight, x, y);
    }
    bool ReadPad(int userIndex, PadState& state) override;
    void SetPadVibration(int userIndex, uint16_t left, uint16_t right) override;

    IInputBackend* devices;
};

} // namespace Frame
