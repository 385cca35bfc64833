#pragma once

#include <cstdint>

namespace Frame
{

class MenuSprite;

// The input questions the menus ask, answered from the input system of this pass. Without an
// input system nothing is pressed, held or hovered.
class MenuInput
{
public:
    // Inside the rectangle of the sprite's size centred on its transform.
    static bool MouseOver(const MenuSprite& sprite);
    // Down in the previous pass, up now.
    static bool Released(int button);
    static bool Held(int button);
    // Down now, and the pad's buttons changed since the last snapshot.
    static bool PadPressed(uint16_t mask);
    static bool PadHeld(uint16_t mask);
    // Vertical cursor movement of this pass, world units.
    static float MouseMovementY();
    static int StickY();
};

} // namespace Frame
