/*
 * Broadcasts an event message that lives on the stack, so receivers must not keep its address.
 */
#include "gameplay/GameEvent.h"

#include "engine/Engine.h"
#include "engine/EventMessage.h"

namespace Frame
{

void GameEvent::Send(int code)
{
    if (!gEngine)
        return;
    EventMessage message(MessageId::Event, code);
    gEngine->Broadcast(&message);
}

} // namespace Frame
