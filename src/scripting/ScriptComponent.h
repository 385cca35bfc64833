#pragma once

#include "objects/GameObjectComponent.h"
#include "objects/Vector2.h"

#include <string>

namespace Frame
{

class Body;
class GameObject;
class LuaScript;
class Sprite;

// Ties an object to one loaded Lua script and carries the per-object values scripts work with.
class ScriptComponent : public GameObjectComponent
{
public:
    ScriptComponent();
    ~ScriptComponent() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;
    void Update(float dt);

    static void RegisterKeyword();
    // Gives a freshly fired shot its heading, its target (when there is a ship) and its script.
    static void SetUpShot(GameObject* shot, float angle, const Vector2* target,
                          const std::string& scriptFile);

    ScriptComponent* nextComponent = nullptr;
    ScriptComponent* previousComponent = nullptr;
    float angle = 0.0f;
    float counter = 0.0f;
    float shotTimer = 0.0f;
    Vector2 target;
    LuaScript* script = nullptr;

    // The owner's components that engine functions act on, looked up on the first update
    // instead of on every call: an object's components never change once it is made.
    struct Owner
    {
        bool known = false;
        Body* body = nullptr;
        ScriptComponent* script = nullptr;
        Sprite* sprite = nullptr;
    };
    const Owner& OwnerParts();

private:
    Owner owner;
};

} // namespace Frame
