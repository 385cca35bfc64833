#pragma once

#include <string>

namespace Frame
{

// duskfold-sim --verify-replay: plays a replay headless as fast as it can and compares every
// recorded state hash.
class ReplayCheck
{
public:
    enum Result
    {
        Matched = 0,
        Diverged = 1,
        Unreadable = 2,
        Refused = 3,
    };

    // The content folder is entered first; an empty one means the game's own, found from the
    // program's folder. Prints one line of verdict and returns a Result.
    static int Run(const std::string& replayPath, const std::string& content,
                   const std::string& programDirectory, bool anyContent);
};

} // namespace Frame
