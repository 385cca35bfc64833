#pragma once

namespace Frame
{

// Sound cues of the rules of play: an event message broadcast to every system.
class GameEvent
{
public:
    static void Send(int code);
};

} // namespace Frame
