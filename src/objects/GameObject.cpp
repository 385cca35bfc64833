#include "objects/GameObject.h"

#include "objects/GameObjectComponent.h"
#include "objects/GameObjectFactory.h"

namespace Frame
{

GameObject::GameObject()
{
    if (gFactory)
        gFactory->liveObjects.PushNewest(this);
}

GameObject::~GameObject()
{
    for (GameObjectComponent* component : components)
        delete component;
}

void GameObject::AddComponent(int typeId, GameObjectComponent* component)
{
    component->type = typeId;
    component->owner = this;
    components.push_back(component);
}

GameObjectComponent* GameObject::GetComponent(int typeId) const
{
    for (GameObjectComponent* component : components)
        if (component->type == typeId)
            return component;
    return nullptr;
}

void GameObject::InitializeComponents()
{
    // Index loop: an Initialize may create further objects, never further components here.
    for (size_t i = 0; i < components.size(); ++i)
        components[i]->Initialize();
}

} // namespace Frame
