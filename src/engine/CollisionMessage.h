/*
 * Carries a pair of bodies through a broadcast; both pointers are borrowed and never freed here.
 */
#pragma once

#include "engine/Message.h"

namespace Frame
{

class Body;

class CollisionMessage : public Message
{
public:
    CollisionMessage(int messageId, Body* firstBody, Body* secondBody)
        : Message(messageId), first(firstBody), second(secondBody)
    {
    }

    Body* first;
    Body* second;
};

} // namespace Frame
