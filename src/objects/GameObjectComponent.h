/*
 * Base of what a GameObject is built from, with hooks that do nothing unless overridden.
 */
#pragma once

#include <istream>

namespace Frame
{

class GameObject;
class Message;

class GameObjectComponent
{
public:
    GameObjectComponent() = default;
    GameObjectComponent(const GameObjectComponent&) = delete;
    GameObjectComponent& operator=(const GameObjectComponent&) = delete;

    virtual void Initialize() {}
    virtual void SendMessage(Message* message) { (void)message; }
    virtual void Serialize(std::istream& stream) { (void)stream; }
    // Virtual because GameObject deletes components through this base type.
    virtual ~GameObjectComponent() = default;

    GameObject* GetOwner() const { return owner; }

    int type = 0;
    // Still null when the factory calls Serialize; AddComponent sets it before Initialize.
    GameObject* owner = nullptr;
};

} // namespace Frame
