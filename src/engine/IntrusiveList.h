#pragma once

namespace Frame
{

// A doubly linked list threaded through two link members of T, in the order items were
// appended: nothing is allocated, unlinking is constant time, and a walk that reads the next
// link after each step survives appends made during it.
template <typename T, T* T::*Next, T* T::*Previous> class IntrusiveList
{
public:
    // Adds the item at the end; it must be on no list.
    void Append(T* item)
    {
        item->*Previous = last;
        item->*Next = nullptr;
        if (last)
            last->*Next = item;
        else
            first = item;
        last = item;
        ++count;
    }

    // Takes the item out of this list, which must hold it, and clears its links.
    void Unlink(T* item)
    {
        if (item->*Previous)
            (item->*Previous)->*Next = item->*Next;
        else
            first = item->*Next;
        if (item->*Next)
            (item->*Next)->*Previous = item->*Previous;
        else
            last = item->*Previous;
        item->*Next = item->*Previous = nullptr;
        --count;
    }

    bool Empty() const { return count == 0; }

    int count = 0;
    T* first = nullptr;
    T* last = nullptr;
};

} // namespace Frame
