/*
 * Caches one player's pad state from the backend; button queries compare that cache with an
 * earlier baseline and read no device themselves.
 */
#include "platform/Gamepad.h"

#include "platform/IInputBackend.h"

namespace Frame
{

// Players count from 1, backend indices from 0: player 1 reads pad 0.
Gamepad::Gamepad(int playerNumber, IInputBackend* inputBackend)
    : userIndex(playerNumber - 1), backend(inputBackend)
{
}

PadState Gamepad::Poll()
{
    // The baseline moves only here, before the new read, so all trigger queries between two polls
    // see the same change.
    if (buttonsChanged)
    {
        buttonsChanged = false;
        previousButtons = state.buttons;
    }
    state = PadState();
    connected = backend && backend->ReadPad(userIndex, state);
    // A failed read may have written part of the state, so it is reset again.
    if (!connected)
        state = PadState();
    return state;
}

bool Gamepad::IsConnected()
{
    state = PadState();
    connected = backend && backend->ReadPad(userIndex, state);
    if (!connected)
        state = PadState();
    return connected;
}

bool Gamepad::IsButtonTriggered(uint16_t mask)
{
    if (state.buttons == previousButtons)
        return false;
    buttonsChanged = true;
    return (state.buttons & mask) != 0;
}

void Gamepad::Vibrate(uint16_t left, uint16_t right)
{
    if (backend)
        backend->SetPadVibration(userIndex, left, right);
}

} // namespace Frame
