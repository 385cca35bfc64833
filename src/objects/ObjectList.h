#pragma once

#include "engine/IntrusiveList.h"
#include "objects/GameObject.h"

namespace Frame
{

// Objects oldest first, threaded through GameObject::newer / older; each list stamps its tag
// on the objects it holds (GameObject::list).
class ObjectList : public IntrusiveList<GameObject, &GameObject::newer, &GameObject::older>
{
public:
    explicit ObjectList(int listTag) : tag(listTag) {}

    // Appends the object as the newest and marks it as on this list.
    void PushNewest(GameObject* object)
    {
        Append(object);
        object->list = tag;
    }
    // Takes the object out and marks it as on no list.
    void Unlink(GameObject* object)
    {
        IntrusiveList::Unlink(object);
        object->list = 0;
    }

    int tag;
};

} // namespace Frame
