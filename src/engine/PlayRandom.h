#pragma once

#include <cstdint>

namespace Frame
{

// The one random source of play. It gives the same numbers as the C library's rand() on this
// platform for the same seed, so seeded runs keep their behaviour, but its state is ours: it can
// be hashed, and nothing outside play (the C library, a sound library) can draw from it.
class PlayRandom
{
public:
    // The largest number Next returns.
    static constexpr int Max = 2147483647;

    PlayRandom() { Seed(1); }

    // Restarts the sequence; seeds 0 and 1 give the same one, as with srand.
    void Seed(uint32_t seed);
    // A number from 0 to Max.
    int Next();
    // A fingerprint of the whole state: two generators with equal hashes give equal futures.
    uint64_t StateHash() const;
    // Numbers drawn since the last Seed.
    uint64_t Draws() const { return draws; }

private:
    static constexpr int Degree = 31;
    static constexpr int Separation = 3;
    uint32_t table[Degree] = {};
    int front = Separation;
    int rear = 0;
    uint64_t draws = 0;
};

// Play's generator: the rules, the scripts and the sound choices draw from it.
extern PlayRandom gPlayRandom;
// Draws that only change how play looks (particles). Kept apart so that effects play cannot
// see, such as the bursts of the objects a level load sweeps away, never move play's numbers.
extern PlayRandom gEffectRandom;

} // namespace Frame
