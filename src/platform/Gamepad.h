/*
 * Keeps one controller's last read state beside the bits that button queries need; Input owns the
 * object and replaces its backend pointer directly.
 */
#pragma once

#include "platform/PadState.h"

namespace Frame
{

class IInputBackend;

class Gamepad
{
public:
    Gamepad(int playerNumber, IInputBackend* backend);

    PadState Poll();
    bool IsConnected();
    // Any one bit of mask is enough.
    bool IsButtonDown(uint16_t mask) const { return (state.buttons & mask) != 0; }
    bool IsButtonTriggered(uint16_t mask);
    void Vibrate(uint16_t left, uint16_t right);

    PadState state;
    int userIndex;
    uint16_t previousButtons = 0;
    bool buttonsChanged = false;
    // Whether the last read found a controller.
    bool connected = false;
    IInputBackend* backend;
};

} // namespace Frame
