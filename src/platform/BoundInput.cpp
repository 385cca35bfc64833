#include "platform/BoundInput.h"

#include "platform/Input.h"
#include "platform/PadState.h"

#include <cstring>

namespace Frame
{

namespace
{
// The bindings apply to what the game plays with; a replay viewer reading the keyboard
// beside a playing replay reads it as it is.
const KeyBindings* Active(const BoundInput* self)
{
    return gInput && gInput->devices == self ? &gInput->bindings : nullptr;
}
} // namespace

bool BoundInput::ReadKeyboard(uint8_t keys[256])
{
    uint8_t physical[256] = {};
    if (!devices->ReadKeyboard(physical))
        return false;
    if (const KeyBindings* bindings = Active(this))
        bindings->MapKeys(gInput->controlMode, physical, keys);
    else
        std::memcpy(keys, physical, sizeof physical);
    return true;
}

bool BoundInput::ReadPad(int userIndex, PadState& state)
{
    if (!devices->ReadPad(userIndex, state))
        return false;
    if (const KeyBindings* bindings = Active(this))
        bindings->MapPad(gInput->controlMode, state);
    return true;
}

void BoundInput::SetPadVibration(int userIndex, uint16_t left, uint16_t right)
{
    if (gInput && !gInput->bindings.rumble && (left || right))
        return;
    devices->SetPadVibration(userIndex, left, right);
}

} // namespace Frame
