#pragma once

namespace Frame
{

// Told as each game state is about to load, at the start of a pass (replays start and end
// their recordings there).
class IStateLoadListener
{
public:
    virtual ~IStateLoadListener() = default;

    // Returns the state to load instead; the same number to let it load.
    virtual int StateLoading(int state) = 0;
};

} // namespace Frame
