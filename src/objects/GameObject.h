/*
 * An object that owns its components through raw pointers, finds them by type id and sits in one
 * of the factory's lists.
 */
#pragma once

#include <string>
#include <vector>

namespace Frame
{

class GameObjectComponent;

class GameObject
{
public:
    GameObject();
    ~GameObject();
    // A copy would delete the same components twice.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    void SetId(int newId) { id = newId; }
    void AddComponent(int typeId, GameObjectComponent* component);
    GameObjectComponent* GetComponent(int typeId) const;
    // The cast is unchecked, so T must match the type id.
    template <class T> T* Get(int typeId) const { return static_cast<T*>(GetComponent(typeId)); }
    void InitializeComponents();

    GameObject* older = nullptr;
    GameObject* newer = nullptr;
    std::string name;
    std::vector<GameObjectComponent*> components;
    int id = 0;
    // Which of the factory's lists holds the object; keeps DestroyObject O(1).
    int list = 0;
};

} // namespace Frame
