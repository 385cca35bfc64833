/*
 * Copies one pass of input out of Input into a ReplayFrame and back again, reducing keys and the
 * first two mouse buttons to held or not held.
 */
#include "platform/InputSnapshot.h"

#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/Replay.h"

namespace Frame
{

namespace
{
constexpr uint8_t Down = 0x80;
}

ReplayFrame InputSnapshot::Capture(const Input& input)
{
    ReplayFrame frame;
    for (int code = 0; code < 256; ++code)
        frame.SetKey(code, (input.keys[code] & Down) != 0);
    frame.mouseButtons = uint8_t(((input.mouseState.buttons[0] & Down) ? 1 : 0) |
                                 ((input.mouseState.buttons[1] & Down) ? 2 : 0));
    frame.mouseX = input.mousePosition.x;
    frame.mouseY = input.mousePosition.y;
    frame.padConnected = input.gamepad && input.gamepad->connected;
    frame.pad = input.padState;
    frame.pad.packetNumber = 0;
    return frame;
}

void InputSnapshot::Restore(const ReplayFrame& frame, Input& input)
{
    for (int code = 0; code < 256; ++code)
        input.keys[code] = frame.KeyDown(code) ? Down : 0;
    // Motion, wheel and the remaining buttons become zero, as Capture stores none of them.
    input.mouseState = MouseState();
    input.mouseState.buttons[0] = (frame.mouseButtons & 1) ? Down : 0;
    input.mouseState.buttons[1] = (frame.mouseButtons & 2) ? Down : 0;
    input.mousePosition = Vector2(frame.mouseX, frame.mouseY);
    input.padState = frame.pad;
    if (input.gamepad)
    {
        // The pad state lives twice, in Input and in Gamepad; both are set so that queries on
        // either agree.
        input.gamepad->state = frame.pad;
        input.gamepad->connected = frame.padConnected;
    }
}

} // namespace Frame
