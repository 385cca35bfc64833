#pragma once

namespace Frame
{

class GameObject;

// Intrusive list threaded through GameObject::older / newer.
class ObjectList
{
public:
    explicit ObjectList(int listTag) : tag(listTag) {}

    void PushNewest(GameObject* object);
    void Unlink(GameObject* object);
    bool Empty() const { return count == 0; }

    int count = 0;
    GameObject* oldest = nullptr;
    GameObject* newest = nullptr;
    int tag;
};

} // namespace Frame
