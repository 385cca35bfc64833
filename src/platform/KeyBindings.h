#pragma once

#include <cstdint>
#include <string>

namespace Frame
{

class SettingsKeeper;
struct PadState;

// What the player does, whichever key or button does it.
enum class ControlAction : uint8_t
{
    Up,
    Down,
    Left,
    Right,
    Fire,
    RageFire,
    Bomb,
    MiniWormhole,
    Pause,
    Screenshot,
    Count,
};

// How much of the binding applies to a pass. Menus keep their fixed keys (arrows, Return,
// Escape, the d-pad and A/B), so a rebound game can always be steered back; play maps every
// action; the pause menu adds only the pause keys, so the key that paused also resumes.
enum class ControlMode : uint8_t
{
    Menus,
    Play,
    Paused,
};

// The player's keys and pad buttons for each action, mapped in front of the game's own key
// codes: in play, a pass's key table is rewritten so that each action shows as the code the
// game tests for it (fire as SPACE, up as UP ...) and a bound key shows as nothing else. The
// controls and replays therefore see only the game's codes, whatever the binding.
class KeyBindings
{
public:
    static constexpr int ActionCount = int(ControlAction::Count);
    static constexpr int MaxKeys = 3;
    // Stick dead zone in percent of full deflection.
    static constexpr int DefaultDeadZone = 12;
    static constexpr int MinDeadZone = 4;
    static constexpr int MaxDeadZone = 50;

    struct Binding
    {
        // Key codes, unused slots 0, used ones first.
        uint8_t keys[MaxKeys] = {};
        // One PadButton bit, 0 for none.
        uint16_t pad = 0;
    };

    // The game's own controls.
    KeyBindings();
    void ResetDefaults();

    const Binding& Of(ControlAction action) const { return bindings[int(action)]; }
    // Puts the key into the action's slot. Whatever held the key before (another action or
    // another slot) takes this slot's old key instead: a swap; gaveUp then names that action,
    // else it is Count. False, with nothing changed, when the key cannot be bound or the swap
    // would leave the other action without a key (an empty slot has none to give).
    bool BindKey(ControlAction action, int slot, int key, ControlAction* gaveUp = nullptr);
    // The same for the action's pad button.
    bool BindPad(ControlAction action, uint16_t button, ControlAction* gaveUp = nullptr);
    // Empties the slot; false when it is the action's last key (every action keeps one).
    bool ClearKey(ControlAction action, int slot);
    // The action the key or button is bound to; Count when none.
    ControlAction KeyAction(int key) const;
    ControlAction PadAction(uint16_t button) const;
    // Every named key but Return, keypad Enter and Backspace, which stay with the menus.
    static bool Bindable(int key);
    static bool BindablePad(uint16_t button);
    // No key or button is bound to two actions or twice to one.
    bool Consistent() const;
    // Every key and button as the game ships them.
    bool IsDefault(ControlAction action) const;

    // The key table the game reads this pass, from the one the keyboard gave.
    void MapKeys(ControlMode mode, const uint8_t physical[256], uint8_t logical[256]) const;
    // The controller as the game reads it this pass (the dead zone applies in every mode).
    void MapPad(ControlMode mode, PadState& state) const;

    // "fire" as in the settings file, "FIRE" as shown.
    static const char* SettingName(ControlAction action);
    static const char* Label(ControlAction action);
    // "SPACE"; empty for 0 or a code no key has. KeyFromName gives -1 when unknown.
    static std::string KeyName(int key);
    static int KeyFromName(const std::string& name);
    // "A", "START", "DPAD_UP"; "NONE" for 0. PadFromName gives -1 when unknown.
    static std::string PadName(uint16_t button);
    static int PadFromName(const std::string& name);
    // The action's keys as names, "SPACE C COMMA"; "-" for none.
    std::string KeysText(ControlAction action) const;

    // Reads bind.<action>, pad.<action>, pad.deadzone and pad.rumble; what cannot be read
    // keeps the default and the keeper tells the player once.
    void Load(const SettingsKeeper& keeper);
    // Writes every action's line and the pad settings.
    void Save(SettingsKeeper& keeper) const;

    int deadZone = DefaultDeadZone;
    bool rumble = true;

private:
    // False (and unchanged) when a name is unknown, unbindable, repeated or there are too many.
    bool SetKeysText(ControlAction action, const std::string& text);

    Binding bindings[ActionCount];
};

} // namespace Frame
