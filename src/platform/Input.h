#pragma once

#include "engine/ISystem.h"
#include "objects/Vector2.h"
#include "platform/IInputBackend.h"
#include "platform/KeyBindings.h"
#include "platform/PadState.h"

#include <cstdint>

namespace Frame
{

class Gamepad;
class IInputTap;

class Input : public ISystem
{
public:
    explicit Input(IInputBackend* backend);
    ~Input() override;

    void InitDevices(IInputBackend* backend);
    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "Input"; }

    bool IsKeyDown(int key) const { return (keys[key & 0xFF] & 0x80) != 0; }
    bool IsKeyTriggered(int key) const
    {
        return (keys[key & 0xFF] & 0x80) && !(previousKeys[key & 0xFF] & 0x80);
    }
    bool IsMouseButtonDown(int button) const
    {
        return (mouseState.buttons[button & 7] & 0x80) != 0;
    }
    bool IsMouseButtonReleased(int button) const
    {
        return previousMouseButtons[button & 1] != 0 && !IsMouseButtonDown(button & 1);
    }
    // The menu keys as the pad buttons they stand for: arrows for the d-pad, Return and keypad
    // Enter for A (not Space: a player still firing must not choose), Escape and Backspace for B.
    uint16_t MenuKeysDown() const;
    uint16_t MenuKeysTriggered() const;
    // Wheel notches of this pass, away from the player positive.
    int MouseWheel() const { return mouseState.dz; }
    Vector2 GetMousePosition() const { return mousePosition; }
    Vector2 GetMouseVelocity() const { return mouseVelocity; }

    IInputBackend* devices = nullptr;
    uint8_t previousMouseButtons[2] = {};
    Vector2 mouseVelocity;
    Vector2 mousePosition;
    Vector2 previousMousePosition;
    uint8_t keys[256] = {};
    uint8_t previousKeys[256] = {};
    MouseState mouseState;
    Gamepad* gamepad = nullptr;
    PadState padState;
    float vibrationTime = 0.0f;
    // Keys are being typed as text (a name): the developer keys stay quiet meanwhile.
    bool textEntry = false;
    // Sees every pass's input after the devices are read (replays); null for none.
    IInputTap* tap = nullptr;
    // The player's keys and buttons, applied by a BoundInput in front of the devices, in
    // the mode play last set (menus until a level runs).
    KeyBindings bindings;
    ControlMode controlMode = ControlMode::Menus;

private:
    void ReadDevices(float dt);
};

extern Input* gInput;

} // namespace Frame
