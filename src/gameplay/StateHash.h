#pragma once

#include <cstdint>
#include <string>

namespace Frame
{

struct ReplayCheckpoint;

// Fingerprints the state of play for replays: every live object's place, every body's numbers,
// the ship's record, the level clock and the random generator.
class StateHash
{
public:
    static ReplayCheckpoint Take(uint32_t pass);
    // What differs between a recorded checkpoint and a replayed one, in a few words; empty when
    // they match.
    static std::string Differences(const ReplayCheckpoint& recorded,
                                   const ReplayCheckpoint& replayed);
};

} // namespace Frame
