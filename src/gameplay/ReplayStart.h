#pragma once

namespace Frame
{

class Replay;
struct ReplayCarry;

// The state a level attempt starts from beyond its seed: what the pass before left in the
// engine, the rules, the menus and the input system.
class ReplayStart
{
public:
    static ReplayCarry Capture();
    // Puts the replay's starting state in place and seeds play; the level itself still has to
    // be loaded.
    static void Apply(const Replay& replay);
};

} // namespace Frame
