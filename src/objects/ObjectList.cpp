/*
 * Doubly linked list operations that take constant time, with the list's tag written into the
 * object.
 */
#include "objects/ObjectList.h"

#include "objects/GameObject.h"

namespace Frame
{

// An object has a single pair of links, so it must leave one list before it joins another.
void ObjectList::PushNewest(GameObject* object)
{
    object->older = newest;
    object->newer = nullptr;
    if (newest)
        newest->newer = object;
    else
        oldest = object;
    newest = object;
    object->list = tag;
    ++count;
}

void ObjectList::Unlink(GameObject* object)
{
    if (object->older)
        object->older->newer = object->newer;
    else
        oldest = object->newer;
    if (object->newer)
        object->newer->older = object->older;
    else
        newest = object->older;
    object->older = object->newer = nullptr;
    object->list = 0;
    --count;
}

} // namespace Frame
