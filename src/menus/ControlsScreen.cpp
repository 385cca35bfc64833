/*
 * Runs the screen where keys, pad buttons and a few options are changed. Start resets the cursor,
 * Step handles one pass of input, and Draw shows the result without changing anything. Rows below
 * ActionRows are actions with key slots and mostly a pad column; the later ones are options, reset
 * and back. Choosing an action's slot starts a capture, and until it ends Step hands its input to
 * Capture instead of moving the cursor. Changes go straight into gInput, gGraphics and gWindows,
 * so leaving the screen has nothing to save or undo.
 */
#include "menus/ControlsScreen.h"

#include "graphics/Graphics.h"
#include "menus/MenuInput.h"
#include "menus/MenuText.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"
#include "platform/WindowsSystem.h"

namespace Frame
{

namespace
{
constexpr int ActionRows = KeyBindings::ActionCount;
constexpr float LabelX = -370.0f;
constexpr float SlotX[KeyBindings::MaxKeys] = {-150.0f, -40.0f, 70.0f};
constexpr float PadX = 250.0f;
constexpr float ValueX = -40.0f;
// Rows run downwards from here: row 3 is drawn at 212 - 3 * 23 = 143.
constexpr float FirstRowY = 212.0f;
constexpr float RowStep = 23.0f;
constexpr int DeadZoneStep = 2;
constexpr int Speeds[] = {100, 75, 50};

// Row numbers double as ControlAction values, so the action rows follow the enum's order. Valid
// only for rows below ActionRows.
ControlAction ActionOf(int row)
{
    return ControlAction(row);
}

int UsedKeys(ControlAction action)
{
    int used = 0;
    for (uint8_t k : gInput->bindings.Of(action).keys)
        used += k != 0;
    return used;
}

// The last key column worth visiting: the used slots and one empty one after them.
int LastKeyColumn(ControlAction action)
{
    const int used = UsedKeys(action);
    // With one key used this is column 1, the empty slot after it; with every slot used it is the
    // last slot. Counting works as a column number only while used slots come before empty ones.
    return used < KeyBindings::MaxKeys ? used : KeyBindings::MaxKeys - 1;
}

bool HasPadColumn(ControlAction action)
{
    return action != ControlAction::Screenshot;
}

std::string OnOff(bool on)
{
    return on ? "ON" : "OFF";
}

std::string Marked(const std::string& text, bool selected)
{
    return selected ? "[ " + text + " ]" : text;
}

uint16_t PadButtons()
{
    // A missing or disconnected pad reads as no buttons held, so stale state cannot be taken for a
    // press.
    return gInput && gInput->gamepad && gInput->gamepad->connected ? gInput->padState.buttons : 0;
}
} // namespace

std::string ControlsScreen::KeyLabel(int key)
{
    struct Short
    {
        int key;
        const char* label;
    };
    static const Short shorter[] = {
        {DIK_COMMA, ","},        {DIK_PERIOD, "."},       {DIK_SLASH, "/"},
        {DIK_ESCAPE, "ESC"},     {DIK_SEMICOLON, ";"},    {DIK_APOSTROPHE, "'"},
        {DIK_LBRACKET, "["},     {DIK_RBRACKET, "]"},     {DIK_MINUS, "-"},
        {DIK_EQUALS, "="},       {DIK_BACKSLASH, "\\"},   {DIK_GRAVE, "`"},
        {DIK_LCONTROL, "LCTRL"}, {DIK_RCONTROL, "RCTRL"}, {DIK_LMENU, "LALT"},
        {DIK_RMENU, "RALT"},
    };
    for (const Short& s : shorter)
        if (s.key == key)
            return s.label;
    return KeyBindings::KeyName(key);
}

void ControlsScreen::Start()
{
    row = column = 0;
    capturing = false;
    message.clear();
    // Buttons already held when the screen opens count as old, so they cannot be captured as new
    // presses.
    lastButtons = PadButtons();
}

ControlsScreen::Result ControlsScreen::Step()
{
    if (!gInput)
        return Result::Closed;
    if (capturing)
    {
        // Capture compares against lastButtons, so the update has to follow it. Returning here
        // keeps the captured press from also moving the cursor or closing the screen.
        Capture();
        lastButtons = PadButtons();
        return Result::Open;
    }
    // Also ends the text entry that a capture cancelled with Escape leaves switched on.
    // StartCapture may set it again later in this pass.
    gInput->textEntry = false;
    Result result = Result::Open;
    if (MenuInput::PadPressed(PAD_B))
        result = Result::Closed;
    else if (MenuInput::PadPressed(PAD_DPAD_UP))
        row = (row + RowCount - 1) % RowCount;
    else if (MenuInput::PadPressed(PAD_DPAD_DOWN))
        row = (row + 1) % RowCount;
    else if (MenuInput::PadPressed(PAD_A))
    {
        if (row == BackRow)
            result = Result::Closed;
        else
            Choose();
    }
    else if (row >= ActionRows && MenuInput::PadPressed(PAD_DPAD_LEFT))
        Change(-1);
    else if (row >= ActionRows && MenuInput::PadPressed(PAD_DPAD_RIGHT))
        Change(1);
    else if (row < ActionRows)
    {
        const ControlAction action = ActionOf(row);
        // The pad column sits to the right of the last key column worth visiting, so moving left
        // from it or right into it jumps over the unused slots between.
        if (MenuInput::PadPressed(PAD_DPAD_LEFT) && column > 0)
            column = column == PadColumn ? LastKeyColumn(action) : column - 1;
        else if (MenuInput::PadPressed(PAD_DPAD_RIGHT) && column != PadColumn)
            column = column < LastKeyColumn(action) ? column + 1
                     : HasPadColumn(action)         ? PadColumn
                                                    : column;
        else if (gInput->IsKeyTriggered(DIK_DELETE) && column < PadColumn)
            message = gInput->bindings.ClearKey(action, column)
                          ? std::string(KeyBindings::Label(action)) + ": " +
                                gInput->bindings.KeysText(action)
                          : "EVERY ACTION KEEPS ONE KEY";
    }
    if (row < ActionRows)
    {
        const ControlAction action = ActionOf(row);
        // The new row may lack the column the cursor was in. Column 2 on an action with one key
        // becomes column 1, and the pad column on Screenshot becomes column 0.
        if (column == PadColumn && !HasPadColumn(action))
            column = 0;
        if (column != PadColumn && column > LastKeyColumn(action))
            column = LastKeyColumn(action);
    }
    lastButtons = PadButtons();
    return result;
}

void ControlsScreen::StartCapture()
{
    capturing = true;
    // Typed keys go to the binding, not to the developer keys or the screenshot key.
    gInput->textEntry = true;
    const std::string action = KeyBindings::Label(ActionOf(row));
    message = column == PadColumn ? "PRESS A PAD BUTTON FOR " + action + "  (ESCAPE CANCELS)"
                                  : "PRESS A KEY FOR " + action + "  (ESCAPE CANCELS)";
}

void ControlsScreen::Capture()
{
    const ControlAction action = ActionOf(row);
    KeyBindings& bindings = gInput->bindings;
    // Count stands for no action; any other value after binding names the action that lost its key
    // or button in the swap.
    ControlAction gaveUp = ControlAction::Count;
    bool bound = false;
    // Starts at 1 because 0 marks an empty slot. The scan ends at the first key that binds; a
    // refused key only sets the message, and the capture stays open for another.
    for (int key = 1; key < 256 && !bound; ++key)
    {
        if (!gInput->IsKeyTriggered(key))
            continue;
        // Tested before the pad column check, so Escape cancels a pad capture as well.
        if (key == DIK_ESCAPE)
        {
            capturing = false;
            message = "UNCHANGED";
            break;
        }
        if (column == PadColumn)
            continue;
        if (!KeyBindings::Bindable(key))
        {
            message = KeyLabel(key) + " STAYS WITH THE MENUS: PRESS ANOTHER KEY";
            continue;
        }
        bound = bindings.BindKey(action, column, key, &gaveUp);
        if (!bound)
            message = KeyLabel(key) + " IS " + KeyBindings::Label(bindings.KeyAction(key)) +
                      "'S ONLY KEY: PRESS ANOTHER";
    }
    if (column == PadColumn && capturing)
    {
        // Keeps only buttons that went down since the last pass: with 0x1 held before and 0x3 now,
        // 0x2 is left. The button that opened the capture is therefore ignored while it stays
        // down.
        const uint16_t fresh = uint16_t(PadButtons() & ~lastButtons);
        // Shifting the top bit out of 16 bits gives 0, which ends the loop.
        for (uint16_t bit = 1; bit != 0 && !bound; bit = uint16_t(bit << 1))
            if ((fresh & bit) && KeyBindings::BindablePad(bit))
                bound = bindings.BindPad(action, bit, &gaveUp);
    }
    if (!bound)
        return;
    capturing = false;
    gInput->textEntry = false;
    message = std::string(KeyBindings::Label(action)) + ": " + bindings.KeysText(action) +
              "  PAD " + KeyBindings::PadName(bindings.Of(action).pad);
    if (gaveUp != ControlAction::Count)
        message += "   (SWAPPED: " + std::string(KeyBindings::Label(gaveUp)) + " NOW " +
                   (column == PadColumn ? KeyBindings::PadName(bindings.Of(gaveUp).pad)
                                        : bindings.KeysText(gaveUp)) +
                   ")";
    // Keeps the cursor on a slot that can still be visited after the binding has changed the
    // number of used keys.
    if (column < PadColumn)
        column = LastKeyColumn(action) < column ? LastKeyColumn(action) : column;
}

void ControlsScreen::Choose()
{
    if (row < ActionRows)
    {
        StartCapture();
        return;
    }
    if (row == ResetRow)
    {
        // The dead zone and rumble are set separately from the bindings. Hitbox, flashing and game
        // speed are left as they are.
        gInput->bindings.ResetDefaults();
        gInput->bindings.deadZone = KeyBindings::DefaultDeadZone;
        gInput->bindings.rumble = true;
        message = "KEYS, BUTTONS AND PAD BACK TO THE DEFAULTS";
        return;
    }
    // On an option row, choosing does the same as pressing right.
    Change(1);
}

void ControlsScreen::Change(int step)
{
    KeyBindings& bindings = gInput->bindings;
    switch (row)
    {
    case DeadZoneRow:
    {
        const int zone = bindings.deadZone + step * DeadZoneStep;
        // A step past either limit is dropped, not shortened to the limit.
        if (zone >= KeyBindings::MinDeadZone && zone <= KeyBindings::MaxDeadZone)
            bindings.deadZone = zone;
        break;
    }
    case RumbleRow:
        bindings.rumble = !bindings.rumble;
        break;
    case HitboxRow:
        if (gGraphics)
            gGraphics->showHitbox = !gGraphics->showHitbox;
        break;
    case FlashingRow:
        if (gGraphics)
            gGraphics->reducedFlashing = !gGraphics->reducedFlashing;
        break;
    case SpeedRow:
        if (gWindows)
        {
            int at = 0;
            // Stops at index 2 when nothing matches, so an unlisted speed is treated like 50.
            while (at < 2 && Speeds[at] != gWindows->gameSpeed)
                ++at;
            // Adding 2 modulo 3 is a step back without a negative index: from 100, left gives
            // Speeds[2], which is 50, and right gives 75. The message then reads the speed back
            // from gWindows.
            gWindows->SetGameSpeed(Speeds[(at + (step > 0 ? 1 : 2)) % 3]);
            message = gWindows->gameSpeed < 100 ? "SLOWER RUNS ARE PRACTICE: NO HIGH SCORES"
                                                : std::string();
        }
        break;
    default:
        break;
    }
}

void ControlsScreen::Draw() const
{
    if (!gInput)
        return;
    const KeyBindings& bindings = gInput->bindings;
    MenuText::Centred("CONTROLS", 0.0f, 268.0f);
    MenuText::Left("ACTION", LabelX, 240.0f);
    MenuText::Centred("KEYS", SlotX[1], 240.0f);
    MenuText::Centred("PAD", PadX, 240.0f);
    for (int r = 0; r < RowCount; ++r)
    {
        const float y = FirstRowY - RowStep * float(r);
        const bool selected = r == row;
        const std::string pointer = selected ? "> " : "  ";
        if (r < ActionRows)
        {
            const ControlAction action = ActionOf(r);
            MenuText::Left(pointer + KeyBindings::Label(action), LabelX, y);
            const KeyBindings::Binding& b = bindings.Of(action);
            for (int slot = 0; slot < KeyBindings::MaxKeys; ++slot)
            {
                const bool here = selected && column == slot;
                // The selected slot shows a question mark while capturing and a plus when empty;
                // other empty slots stay blank.
                const std::string text = here && capturing ? "?"
                                         : b.keys[slot]    ? KeyLabel(b.keys[slot])
                                                           : (here ? "+" : "");
                MenuText::Centred(Marked(text, here), SlotX[slot], y);
            }
            if (HasPadColumn(action))
            {
                const bool here = selected && column == PadColumn;
                MenuText::Centred(
                    Marked(here && capturing ? "?" : KeyBindings::PadName(b.pad), here), PadX, y);
            }
            continue;
        }
        std::string label, value;
        switch (r)
        {
        case DeadZoneRow:
            label = "STICK DEAD ZONE";
            value = std::to_string(bindings.deadZone) + "%";
            break;
        case RumbleRow:
            label = "RUMBLE";
            value = OnOff(bindings.rumble);
            break;
        case HitboxRow:
            label = "SHOW HITBOX";
            value = OnOff(gGraphics && gGraphics->showHitbox);
            break;
        case FlashingRow:
            label = "REDUCED FLASHING";
            value = OnOff(gGraphics && gGraphics->reducedFlashing);
            break;
        case SpeedRow:
            label = "GAME SPEED";
            value = std::to_string(gWindows ? gWindows->gameSpeed : 100) + "%";
            break;
        case ResetRow:
            MenuText::Centred(Marked("RESET CONTROLS TO DEFAULTS", selected), 0.0f, y);
            // Continues the row loop, not the switch, so the label and value drawing below is
            // skipped for this row.
            continue;
        default:
            MenuText::Centred(Marked("BACK", selected), 0.0f, y);
            continue;
        }
        MenuText::Left(pointer + label, LabelX, y);
        MenuText::Centred(selected ? "<  " + value + "  >" : value, ValueX, y);
    }
    MenuText::Centred(message, 0.0f, -205.0f);
    MenuText::Centred("UP/DOWN ROW   LEFT/RIGHT SLOT OR VALUE   RETURN/A CHANGE   DELETE CLEAR",
                      0.0f, -240.0f);
    MenuText::Centred("ESCAPE/B BACK   KEYS APPLY IN LEVELS; MENUS KEEP THEIR OWN", 0.0f, -265.0f);
}

} // namespace Frame
