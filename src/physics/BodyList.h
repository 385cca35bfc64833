#pragma once

namespace Frame
{

class Body;

// Intrusive list threaded through Body::nextBody / previousBody, in creation order.
class BodyList
{
public:
    void Append(Body* body);
    void Unlink(Body* body);
    bool Empty() const { return count == 0; }

    int count = 0;
    Body* first = nullptr;
    Body* last = nullptr;
};

} // namespace Frame
