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
    // Down now, and the pad's buttons changed since the last snapshot, or a menu key that
    // stands for one of them (arrows, Return, Escape ...) went down this pass.
    static bool PadPressed(uint16_t mask);
    static bool PadHeld(uint16_t mask);
    // Wheel notches of this pass.
    static int Wheel();
    // The pointer moved this pass: only then does hovering take the selection.
    static bool MouseMoved();
    // Vertical cursor movement of this pass, world units.
    static float MouseMovementY();
    static int StickY();
};

} // namespace Frame
