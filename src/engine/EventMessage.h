/*
 * A message with an extra integer that says which event took place.
 */
#pragma once

#include "engine/EventCode.h"
#include "engine/Message.h"

namespace Frame
{

class EventMessage : public Message
{
public:
    EventMessage(int messageId, int eventCode) : Message(messageId), code(eventCode) {}

    int code;
};

} // namespace Frame
