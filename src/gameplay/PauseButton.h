#pragma once

#include "objects/GameObjectComponent.h"
#include "objects/Vector2.h"

namespace Frame
{

class Sprite;
class Transform;

// One clickable box of a pause menu, centred on its object's position.
class PauseButton : public GameObjectComponent
{
public:
    ~PauseButton() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;

    // Edges count as inside.
    bool Contains(const Vector2& point) const;

    static void RegisterKeyword();

    Transform* transform = nullptr;
    Sprite* sprite = nullptr;
    Vector2 size;
};

} // namespace Frame
