/*
 * The message whose id makes Engine::Broadcast end the game loop.
 */
#pragma once

#include "engine/Message.h"

namespace Frame
{

class MessageQuit : public Message
{
public:
    MessageQuit() : Message(MessageId::Quit) {}
};

} // namespace Frame
