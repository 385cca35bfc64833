#include "objects/GameObject.h"

#include "objects/ComponentTypeId.h"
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
    // Transforms go last: other components' destructors still read the position (a Body
    // leaves its burst where it stood), whatever order the archetype listed them in.
    for (GameObjectComponent*& component : components)
        if (component->type != ComponentTypeId::Transform)
        {
            delete component;
            component = nullptr;
        }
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
        if (component && component->type == typeId)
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
