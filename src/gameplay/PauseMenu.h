#pragma once

#include "objects/GameObjectComponent.h"

namespace Frame
{

class PauseButton;
class Sprite;
class Transform;

// A small button menu read from archetype files, driven by the mouse and the gamepad; reports
// the index of the button chosen.
class PauseMenu : public GameObjectComponent
{
public:
    static constexpr int MaxButtons = 4;

    ~PauseMenu() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;

    // One frame of menu handling: the chosen button's index, or -1.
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
