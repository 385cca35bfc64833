#pragma once

#include <string>
#include <utility>
#include <vector>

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
    // The settings that change play, as key and value; none at their defaults.
    static std::vector<std::pair<std::string, std::string>> Settings();
    // Puts the replay's starting state in place and seeds play; the level itself still has to
    // be loaded.
    static void Apply(const Replay& replay);
};

} // namespace Frame
