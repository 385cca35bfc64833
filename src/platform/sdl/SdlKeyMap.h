#pragma once

namespace Frame
{

// SDL scancodes to the game's key codes; 0 where a scancode has no such code.
class SdlKeyMap
{
public:
    static int ToKeyCode(int scancode);
};

} // namespace Frame
