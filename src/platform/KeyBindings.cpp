/*
 * Keeps which keys and pad button belong to each action, and rewrites raw input into the codes the
 * game tests. The actions table, indexed by ControlAction, gives the names, game codes and
 * defaults, while the member array holds what the player chose. BindKey, BindPad and ClearKey edit
 * that array so that a key or button keeps a single holder. MapKeys and MapPad read it without
 * changing it. Save writes it as text and Load parses it back, returning the whole array to the
 * defaults when two bindings clash.
 */
#include "platform/KeyBindings.h"

#include "engine/SettingsKeeper.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Frame
{

namespace
{
constexpr uint8_t Down = 0x80;
constexpr int MaxEngineKeys = 5;
constexpr int MaxStick = 32767;

// One row per action. Rows are found by int(action), so their order must be that of ControlAction;
// a row out of place would give an action another one's codes and defaults.
struct ActionInfo
{
    const char* setting;
    const char* label;
    // The code the game tests for the action, and every code it tests for it.
    uint8_t code;
    // Unused entries are 0, and MapKeys clears index 0 along with the real codes, then restores
    // it.
    uint8_t engineKeys[MaxEngineKeys];
    uint16_t padCode;
    uint16_t enginePad;
    uint8_t defaultKeys[KeyBindings::MaxKeys];
    uint16_t defaultPad;
    // A bound pad button moves the left stick this way (movement has no button of its own).
    int16_t stickX, stickY;
};

// Rage fire's keys also fire: the game reads Z and PERIOD for both.
const ActionInfo actions[KeyBindings::ActionCount] = {
    {"up", "MOVE UP", DIK_UP, {DIK_W, DIK_UP}, 0, 0, {DIK_UP, DIK_W}, PAD_DPAD_UP, 0, 1},
    {"down",
     "MOVE DOWN",
     DIK_DOWN,
     {DIK_S, DIK_DOWN},
     0,
     0,
     {DIK_DOWN, DIK_S},
     PAD_DPAD_DOWN,
     0,
     -1},
    {"left",
     "MOVE LEFT",
     DIK_LEFT,
     {DIK_A, DIK_LEFT},
     0,
     0,
     {DIK_LEFT, DIK_A},
     PAD_DPAD_LEFT,
     -1,
     0},
    {"right",
     "MOVE RIGHT",
     DIK_RIGHT,
     {DIK_D, DIK_RIGHT},
     0,
     0,
     {DIK_RIGHT, DIK_D},
     PAD_DPAD_RIGHT,
     1,
     0},
    {"fire",
     "FIRE",
     DIK_SPACE,
     {DIK_SPACE, DIK_C, DIK_COMMA, DIK_Z, DIK_PERIOD},
     PAD_A,
     PAD_A | PAD_B,
     {DIK_SPACE, DIK_C, DIK_COMMA},
     PAD_A,
     0,
     0},
    {"rage",
     "RAGE FIRE",
     DIK_Z,
     {DIK_Z, DIK_PERIOD},
     PAD_B,
     PAD_B,
     {DIK_Z, DIK_PERIOD},
     PAD_B,
     0,
     0},
    {"bomb", "BOMB", DIK_X, {DIK_SLASH, DIK_X}, PAD_Y, PAD_Y, {DIK_X, DIK_SLASH}, PAD_Y, 0, 0},
    {"wormhole", "MINI WORMHOLE", DIK_M, {DIK_M}, PAD_X, PAD_X, {DIK_M}, PAD_X, 0, 0},
    {"pause",
     "PAUSE",
     DIK_ESCAPE,
     {DIK_ESCAPE},
     PAD_START,
     PAD_START,
     {DIK_ESCAPE},
     PAD_START,
     0,
     0},
    // Not a play control: its key passes through untouched and is read as itself.
    {"screenshot", "SCREENSHOT", 0, {}, 0, 0, {DIK_F12}, 0, 0, 0},
};

struct NamedButton
{
    const char* name;
    uint16_t button;
};
const NamedButton buttons[] = {
    {"A", PAD_A},
    {"B", PAD_B},
    {"X", PAD_X},
    {"Y", PAD_Y},
    {"START", PAD_START},
    {"BACK", PAD_BACK},
    {"LB", PAD_LEFT_SHOULDER},
    {"RB", PAD_RIGHT_SHOULDER},
    {"LS", PAD_LEFT_THUMB},
    {"RS", PAD_RIGHT_THUMB},
    {"DPAD_UP", PAD_DPAD_UP},
    {"DPAD_DOWN", PAD_DPAD_DOWN},
    {"DPAD_LEFT", PAD_DPAD_LEFT},
    {"DPAD_RIGHT", PAD_DPAD_RIGHT},
};

bool IsPlayControl(int action)
{
    // A code of 0 marks an action the game does not test through the key table, which is the case
    // for the screenshot.
    return actions[action].code != 0;
}

// A stick axis through the player's dead zone, rescaled so that its edge meets the game's own.
int16_t ThroughDeadZone(int16_t value, int zone)
{
    const int magnitude = std::abs(int(value));
    if (magnitude <= zone)
        return 0;
    // The smallest value past the zone lands at about edge and full deflection stays full. With a
    // zone of 6553, an input of 6553 gives 0, 6554 gives about edge, and 32767 gives edge + (32767
    // - edge) = 32767.
    const int edge = PadStickDeadZone + 1;
    const int scaled =
        edge + int((long long)(magnitude - zone) * (MaxStick - edge) / (MaxStick - zone));
    return int16_t(value < 0 ? -scaled : scaled);
}
} // namespace

KeyBindings::KeyBindings()
{
    ResetDefaults();
}

void KeyBindings::ResetDefaults()
{
    for (int a = 0; a < ActionCount; ++a)
    {
        std::memcpy(bindings[a].keys, actions[a].defaultKeys, MaxKeys);
        bindings[a].pad = actions[a].defaultPad;
    }
}

bool KeyBindings::Bindable(int key)
{
    // The range test comes first, so the -1 of an unknown name is refused here, and an accepted
    // key fits both a uint8_t and the 256-entry tables.
    return key > 0 && key < 256 && KeyCodeName(key) && key != DIK_RETURN &&
           key != DIK_NUMPADENTER && key != DIK_BACK;
}

bool KeyBindings::BindablePad(uint16_t button)
{
    for (const NamedButton& b : buttons)
        if (b.button == button)
            return true;
    return false;
}

bool KeyBindings::BindKey(ControlAction action, int slot, int key, ControlAction* gaveUp)
{
    if (gaveUp)
        *gaveUp = ControlAction::Count;
    if (action >= ControlAction::Count || slot < 0 || slot >= MaxKeys || !Bindable(key))
        return false;
    uint8_t* keys = bindings[int(action)].keys;
    // A slot past the used ones is the next free one: used slots stay first.
    while (slot > 0 && keys[slot - 1] == 0)
        --slot;
    // Taken after the slot has moved down to the first free one, so old is 0 exactly when the
    // action gains a key instead of replacing one.
    const uint8_t old = keys[slot];
    const ControlAction holder = KeyAction(key);
    // Only an empty slot can cost the holder a key without giving one back. With the defaults, M
    // is refused for a free slot of Bomb, as it is the only key of MiniWormhole. A key already
    // held by the same action just moves, so it needs no such test.
    if (old == 0 && holder != ControlAction::Count && holder != action)
    {
        int left = 0;
        for (uint8_t k : Of(holder).keys)
            left += k != 0 && k != key;
        if (left == 0)
            return false;
    }
    // The target slot itself is skipped, so binding a key where it already sits changes nothing.
    // With the defaults, putting X into Fire's first slot hands SPACE to Bomb and reports Bomb in
    // gaveUp.
    for (int a = 0; a < ActionCount; ++a)
        for (uint8_t& k : bindings[a].keys)
            if (k == key && &k != &keys[slot])
            {
                k = old;
                if (gaveUp && a != int(action))
                    *gaveUp = ControlAction(a);
            }
    keys[slot] = uint8_t(key);
    // A swap with an empty slot leaves a hole; close it, keeping the order.
    for (Binding& b : bindings)
    {
        // Binding X to MiniWormhole's free slot leaves Bomb with {0, SLASH, 0}, which becomes
        // {SLASH, 0, 0}. ClearKey and the free slot search above depend on there being no holes.
        int used = 0;
        for (int i = 0; i < MaxKeys; ++i)
            if (b.keys[i] != 0)
                b.keys[used++] = b.keys[i];
        while (used < MaxKeys)
            b.keys[used++] = 0;
    }
    return true;
}

bool KeyBindings::BindPad(ControlAction action, uint16_t button, ControlAction* gaveUp)
{
    if (gaveUp)
        *gaveUp = ControlAction::Count;
    if (action >= ControlAction::Count || !BindablePad(button))
        return false;
    // The old button may be 0, and unlike a key it is handed over all the same: giving A to
    // Screenshot, which has no button by default, leaves Fire with none.
    const uint16_t old = bindings[int(action)].pad;
    for (int a = 0; a < ActionCount; ++a)
        if (a != int(action) && bindings[a].pad == button)
        {
            bindings[a].pad = old;
            if (gaveUp)
                *gaveUp = ControlAction(a);
        }
    bindings[int(action)].pad = button;
    return true;
}

bool KeyBindings::ClearKey(ControlAction action, int slot)
{
    if (action >= ControlAction::Count || slot < 0 || slot >= MaxKeys)
        return false;
    uint8_t* keys = bindings[int(action)].keys;
    int used = 0;
    while (used < MaxKeys && keys[used] != 0)
        ++used;
    // Also refuses when the action has no keys at all, since slot >= 0 holds for any slot that got
    // this far.
    if (slot >= used || used == 1)
        return false;
    // Later keys move down one place, so clearing slot 0 of {SPACE, C, COMMA} leaves {C, COMMA,
    // 0}.
    for (int i = slot; i + 1 < MaxKeys; ++i)
        keys[i] = keys[i + 1];
    keys[MaxKeys - 1] = 0;
    return true;
}

bool KeyBindings::IsDefault(ControlAction action) const
{
    const Binding& b = Of(action);
    const ActionInfo& info = actions[int(action)];
    return std::memcmp(b.keys, info.defaultKeys, MaxKeys) == 0 && b.pad == info.defaultPad;
}

ControlAction KeyBindings::KeyAction(int key) const
{
    for (int a = 0; a < ActionCount; ++a)
        for (uint8_t k : bindings[a].keys)
            if (k != 0 && k == key)
                return ControlAction(a);
    return ControlAction::Count;
}

ControlAction KeyBindings::PadAction(uint16_t button) const
{
    for (int a = 0; a < ActionCount; ++a)
        if (button != 0 && bindings[a].pad == button)
            return ControlAction(a);
    return ControlAction::Count;
}

bool KeyBindings::Consistent() const
{
    // One table spans all actions, so a key repeated inside one action is caught as well as one
    // shared by two. Empty slots mark seen[0], but the k != 0 test keeps them from counting as a
    // repeat.
    bool seen[256] = {};
    uint16_t padSeen = 0;
    for (const Binding& b : bindings)
    {
        for (uint8_t k : b.keys)
        {
            if (k != 0 && seen[k])
                return false;
            seen[k] = true;
        }
        // Works because a binding holds a single button bit; a pad value of 0 never overlaps
        // anything.
        if (b.pad & padSeen)
            return false;
        padSeen |= b.pad;
    }
    return true;
}

// The two tables must be separate buffers: held reads the physical one after the logical one has
// been partly cleared.
void KeyBindings::MapKeys(ControlMode mode, const uint8_t physical[256], uint8_t logical[256]) const
{
    std::memcpy(logical, physical, 256);
    if (mode == ControlMode::Menus)
        return;
    auto held = [&](int a)
    {
        for (uint8_t k : bindings[a].keys)
            if (k != 0 && (physical[k] & Down))
                return true;
        return false;
    };
    if (mode == ControlMode::Paused)
    {
        // Nothing is cleared here, so the menu's fixed keys still work beside the pause key.
        if (held(int(ControlAction::Pause)))
            logical[DIK_ESCAPE] = Down;
        return;
    }
    // All clearing is finished before any code is set. With X bound to Fire and SPACE to Bomb,
    // holding X must show as SPACE; in a single loop, Bomb's turn would clear the SPACE that Fire
    // had just set.
    for (int a = 0; a < ActionCount; ++a)
    {
        if (!IsPlayControl(a))
            continue;
        for (uint8_t k : actions[a].engineKeys)
            logical[k] = 0;
        for (uint8_t k : bindings[a].keys)
            logical[k] = 0;
    }
    // Unused slots are 0, so the loops above also wrote to index 0.
    logical[0] = physical[0];
    for (int a = 0; a < ActionCount; ++a)
        if (IsPlayControl(a) && held(a))
            logical[actions[a].code] = Down;
}

void KeyBindings::MapPad(ControlMode mode, PadState& state) const
{
    // At the default setting the sticks pass through untouched. Otherwise the percentage becomes
    // stick units: 20 gives 20 * 32767 / 100 = 6553.
    if (deadZone != DefaultDeadZone)
    {
        const int zone = deadZone * MaxStick / 100;
        for (int16_t* axis : {&state.thumbLX, &state.thumbLY, &state.thumbRX, &state.thumbRY})
            *axis = ThroughDeadZone(*axis, zone);
    }
    // Held buttons are judged from this copy, so a bit set for one action is not taken as a press
    // of another when two buttons are swapped.
    const uint16_t physical = state.buttons;
    auto held = [&](int a) { return bindings[a].pad != 0 && (physical & bindings[a].pad) != 0; };
    if (mode == ControlMode::Paused && held(int(ControlAction::Pause)))
        state.buttons |= PAD_START;
    if (mode != ControlMode::Play)
        return;
    for (int a = 0; a < ActionCount; ++a)
        state.buttons &= uint16_t(~(actions[a].enginePad | bindings[a].pad));
    for (int a = 0; a < ActionCount; ++a)
    {
        if (!held(a))
            continue;
        // Movement rows have a padCode of 0 and act through the stick instead, replacing its
        // reading on that axis. When opposite directions are held, the later row wins: right over
        // left, down over up.
        state.buttons |= actions[a].padCode;
        if (actions[a].stickX)
            state.thumbLX = int16_t(actions[a].stickX * PadStickFullScale);
        if (actions[a].stickY)
            state.thumbLY = int16_t(actions[a].stickY * PadStickFullScale);
    }
}

const char* KeyBindings::SettingName(ControlAction action)
{
    return action < ControlAction::Count ? actions[int(action)].setting : "";
}

const char* KeyBindings::Label(ControlAction action)
{
    return action < ControlAction::Count ? actions[int(action)].label : "";
}

std::string KeyBindings::KeyName(int key)
{
    const char* name = key > 0 ? KeyCodeName(key) : nullptr;
    // Past the "DIK_" every name has.
    return name ? std::string(name + 4) : std::string();
}

int KeyBindings::KeyFromName(const std::string& name)
{
    if (name.empty() || name.size() > 20)
        return -1;
    // Table names carry the prefix, so SPACE is looked up as DIK_SPACE.
    return KeyCodeFromName(("DIK_" + name).c_str());
}

std::string KeyBindings::PadName(uint16_t button)
{
    for (const NamedButton& b : buttons)
        if (b.button == button)
            return b.name;
    return "NONE";
}

int KeyBindings::PadFromName(const std::string& name)
{
    if (name == "NONE")
        return 0;
    for (const NamedButton& b : buttons)
        if (name == b.name)
            return b.button;
    return -1;
}

std::string KeyBindings::KeysText(ControlAction action) const
{
    std::string text;
    for (uint8_t k : Of(action).keys)
        if (k != 0)
            text += (text.empty() ? "" : " ") + KeyName(k);
    return text.empty() ? "-" : text;
}

bool KeyBindings::SetKeysText(ControlAction action, const std::string& text)
{
    // Words are collected in a separate Binding that is stored only after the last one passes,
    // which is what leaves the action unchanged on failure. The pad button is copied in first, or
    // storing would wipe it.
    Binding parsed;
    parsed.pad = Of(action).pad;
    std::istringstream words(text);
    std::string word;
    int count = 0;
    while (words >> word)
    {
        // KeysText writes a dash for an action without keys, and this lets that text be read back.
        if (word == "-" && count == 0)
            continue;
        const int key = KeyFromName(word);
        if (count == MaxKeys || !Bindable(key))
            return false;
        for (int i = 0; i < count; ++i)
            if (parsed.keys[i] == key)
                return false;
        parsed.keys[count++] = uint8_t(key);
    }
    bindings[int(action)] = parsed;
    return true;
}

void KeyBindings::Load(const SettingsKeeper& keeper)
{
    // Defaults go in first, so an action without a line in the settings keeps its own.
    ResetDefaults();
    std::string damage;
    auto note = [&](const std::string& what)
    {
        // Only the first problem is kept, so one message at most reaches the keeper.
        if (damage.empty())
            damage = what;
    };
    for (int a = 0; a < ActionCount; ++a)
    {
        const std::string keyLine = std::string("bind.") + actions[a].setting;
        if (keeper.Has(keyLine) && !SetKeysText(ControlAction(a), keeper.GetString(keyLine, "")))
            note(keyLine + " is not up to " + std::to_string(MaxKeys) + " key names");
        const std::string padLine = std::string("pad.") + actions[a].setting;
        if (keeper.Has(padLine))
        {
            const int button = PadFromName(keeper.GetString(padLine, ""));
            if (button < 0)
                note(padLine + " is not a pad button");
            else
                bindings[a].pad = uint16_t(button);
        }
    }
    // The loop above asks only for names it knows; this one goes through the stored names to find
    // lines that match no action, leaving out the two pad settings that are not bindings.
    for (const std::string& key : keeper.Keys())
    {
        const bool bindLine = key.rfind("bind.", 0) == 0;
        if ((!bindLine && key.rfind("pad.", 0) != 0) || key == "pad.deadzone" ||
            key == "pad.rumble")
            continue;
        const std::string name = key.substr(bindLine ? 5 : 4);
        bool known = false;
        for (const ActionInfo& info : actions)
            known = known || name == info.setting;
        if (!known)
            note(key + " is not an action");
    }
    // Checked only after the last line, since a swap is valid only as a whole: with fire set to X
    // and bomb to SPACE, X has two holders until the bomb line is read.
    if (!Consistent())
    {
        ResetDefaults();
        note("a key or button is bound to two actions");
    }
    deadZone = keeper.GetInt("pad.deadzone", DefaultDeadZone, MinDeadZone, MaxDeadZone);
    rumble = keeper.GetBool("pad.rumble", true);
    if (!damage.empty())
        keeper.NoteDamage(damage);
}

void KeyBindings::Save(SettingsKeeper& keeper) const
{
    for (int a = 0; a < ActionCount; ++a)
    {
        // Both texts are in the form Load accepts, with a dash for no keys and NONE for no button.
        keeper.SetString(std::string("bind.") + actions[a].setting, KeysText(ControlAction(a)));
        keeper.SetString(std::string("pad.") + actions[a].setting, PadName(bindings[a].pad));
    }
    keeper.SetInt("pad.deadzone", deadZone);
    keeper.SetBool("pad.rumble", rumble);
}

} // namespace Frame
