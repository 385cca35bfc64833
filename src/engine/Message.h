/*
 * Base of all broadcasts: receivers test id before casting to a derived type.
 */
#pragma once

namespace Frame
{

namespace MessageId
{
enum Type
{
    Quit = 1,
    Event = 4,
    Collision = 5,
};
}

class Message
{
public:
    explicit Message(int messageId) : id(messageId) {}
    virtual ~Message() = default;

    int id;
};

} // namespace Frame
