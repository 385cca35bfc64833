/*
 * Builds a button menu from an archetype stream and turns mouse, gamepad and keyboard input into
 * one selection and one chosen index. Serialize creates the buttons, Initialize makes the menu the
 * one GameLogic polls, and UpdatePauseMenu does a frame of handling when polled. A button's slot
 * is its meaning to the caller, so slots must keep their order and never be closed up.
 */
#include "gameplay/PauseMenu.h"

#include "engine/Engine.h"

#include "engine/EventCode.h"
#include "gameplay/GameEvent.h"
#include "gameplay/GameLogic.h"
#include "gameplay/PauseButton.h"
#include "graphics/Sprite.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/StreamRead.h"
#include "objects/Transform.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"

#include <string>

namespace Frame
{

namespace
{
// Menu keys arrive as the same bits as the pad's, so these two masks serve both devices, and
// vertical and horizontal directions step alike.
constexpr uint16_t UpOrLeft = PAD_DPAD_UP | PAD_DPAD_LEFT;
constexpr uint16_t DownOrRight = PAD_DPAD_DOWN | PAD_DPAD_RIGHT;
} // namespace

// The menu owns its buttons' objects and destroys them with itself. Slots emptied by ForgetButton
// are skipped, and GameLogic's pointer is cleared only if no other menu has replaced this one.
PauseMenu::~PauseMenu()
{
    for (int i = 0; i < buttonCount; ++i)
        if (buttons[i])
            DestroyObject(buttons[i]->GetOwner());
    if (gLogic && gLogic->pauseMenu == this)
        gLogic->pauseMenu = nullptr;
}

void PauseMenu::Initialize()
{
    if (gLogic)
        gLogic->pauseMenu = this;
    sprite = owner ? owner->Get<Sprite>(ComponentTypeId::Sprite) : nullptr;
    transform = owner ? owner->Get<Transform>(ComponentTypeId::Transform) : nullptr;
    // Pad steps need a value below zero, so a held direction first acts one call after this.
    navCooldown = 0.0f;
}

// Reads the starting selection, then pairs of the word Button and a file name, until some other
// word ends the list. That last word is consumed.
void PauseMenu::Serialize(std::istream& stream)
{
    StreamRead(stream, selected);
    std::string word;
    for (;;)
    {
        // Cleared so that a failed read at the end of the stream cannot leave "Button" behind and
        // keep the loop going.
        word.clear();
        StreamRead(stream, word);
        if (word != "Button")
            break;
        std::string file;
        // Read before any entry is rejected, so a skipped one still uses up its file name and the
        // stream stays in step.
        StreamRead(stream, file);
        // Room for four; further entries make no objects rather than orphans.
        if (file.empty() || buttonCount >= MaxButtons || !gFactory)
            continue;
        GameObject* object = gFactory->Create(file);
        if (!object)
            continue;
        // Slots are filled in file order, which has to match PauseChoice; an entry that yields no
        // button takes no slot, and those after it move up one.
        if (PauseButton* button = object->Get<PauseButton>(ComponentTypeId::PauseButton))
            buttons[buttonCount++] = button;
    }
}

// Empties the slot but keeps buttonCount, so the remaining buttons keep their indices.
void PauseMenu::ForgetButton(PauseButton* button)
{
    for (int i = 0; i < buttonCount; ++i)
        if (buttons[i] == button)
            buttons[i] = nullptr;
}

int PauseMenu::UpdatePauseMenu()
{
    if (!gInput)
        return -1;
    const Vector2 mouse = gInput->GetMousePosition();
    // A still pointer leaves the selection to the keys and the pad: one selection at a time.
    const Vector2 moved = gInput->GetMouseVelocity();
    const bool pointerMoved = moved.x != 0.0f || moved.y != 0.0f;
    for (int i = 0; i < buttonCount; ++i)
    {
        PauseButton* button = buttons[i];
        if (!button)
            continue;
        if (pointerMoved && button->Contains(mouse) && i != selected)
        {
            GameEvent::Send(EventCode::MenuMove);
            selected = i;
        }
        if (button->sprite)
        {
            // Shading is done before the pad and keys are read, so a step they make shows on the
            // next call.
            const float shade = i == selected ? 1.0f : 0.7f;
            for (float& c : button->sprite->color)
                c = shade;
        }
    }

    Gamepad* pad = gInput->gamepad;
    if (pad && pad->IsConnected())
    {
        if (pad->IsButtonDown(UpOrLeft) && selected > 0 && navCooldown < 0.0f)
        {
            --selected;
            GameEvent::Send(EventCode::MenuMove);
            // Also blocks the opposite step just below within the same call.
            navCooldown = 0.1f;
        }
        if (pad->IsButtonDown(DownOrRight) && selected < buttonCount - 1 && navCooldown < 0.0f)
        {
            ++selected;
            GameEvent::Send(EventCode::MenuMove);
            navCooldown = 0.1f;
        }
    }

    // The keyboard steps once a press: arrows move, Return chooses.
    const uint16_t keys = gInput->MenuKeysTriggered();
    if ((keys & UpOrLeft) && selected > 0)
    {
        --selected;
        GameEvent::Send(EventCode::MenuMove);
    }
    else if ((keys & DownOrRight) && selected < buttonCount - 1)
    {
        ++selected;
        GameEvent::Send(EventCode::MenuMove);
    }
    // Comes after the arrows, so an arrow and Return pressed in the same frame choose the newly
    // selected button.
    if (keys & PAD_A)
    {
        GameEvent::Send(EventCode::MenuConfirm);
        return selected;
    }

    // A click returns the button under the pointer, which may not be the selected one; a click
    // beside the buttons chooses nothing.
    if (gInput->IsMouseButtonReleased(0))
        for (int i = 0; i < buttonCount; ++i)
            if (buttons[i] && buttons[i]->Contains(mouse))
            {
                GameEvent::Send(EventCode::MenuConfirm);
                return i;
            }

    if (pad && pad->IsConnected() && pad->IsButtonTriggered(PAD_A))
    {
        GameEvent::Send(EventCode::MenuConfirm);
        return selected;
    }
    // Letting go of the directions drops what is left of the delay, so quick taps are not held
    // back by the repeat wait.
    if (pad && pad->IsConnected() && !pad->IsButtonDown(UpOrLeft | DownOrRight))
    {
        navCooldown = 0.0f;
        return -1;
    }
    // A fixed amount per frame: the highlight steps every seventh frame of a held direction.
    navCooldown -= Engine::Step;
    return -1;
}

void PauseMenu::RegisterKeyword()
{
    ComponentRegistry::Register(
        "PauseMenu", ComponentTypeId::PauseMenu,
        []() -> GameObjectComponent* { return new PauseMenu(); }, true);
}

} // namespace Frame
