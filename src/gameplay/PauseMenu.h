#pragma once

#include "objects/GameObjectComponent.h"

namespace Frame
{

class PauseButton;
class Sprite;
class Transform;

// A small button menu read from archetype files, driven by the mouse and the gamepad; reports
// the index of the button chosen.
// The pause menu's buttons by index, as the menu files lay them out. In a level: the "paused"
// plate, resume, restart, quit. On the death and win screens: again (retry, or the next level)
// and the main menu.
namespace PauseChoice
{
enum Type : int
{
    Nothing = -1,
    Plate = 0,
    Resume = 1,
    Restart = 2,
    Quit = 3,
    Again = 0,
    ToMainMenu = 1,
};
} // namespace PauseChoice

class PauseMenu : public GameObjectComponent
{
public:
    static constexpr int MaxButtons = 4;

    ~PauseMenu() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;

    // One frame of menu handling: the chosen button's index (a PauseChoice), or Nothing.
    int UpdatePauseMenu();
    void ForgetButton(PauseButton* button);

    static void RegisterKeyword();

    Sprite* sprite = nullptr;
    int buttonCount = 0;
    int selected = 0;
    float navCooldown = 0.0f;
    PauseButton* buttons[MaxButtons] = {};
    Transform* transform = nullptr;
};

} // namespace Frame
