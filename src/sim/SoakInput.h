#pragma once

#include <cstdint>

namespace Frame
{

class HeadlessPlatform;

// Random play for long runs: keys, mouse, clicks and the pad changed at random every few
// passes from a seeded generator, and a jump to another game state every so often, so that a
// run visits every state. The same seed gives the same run.
class SoakInput
{
public:
    explicit SoakInput(unsigned seed) : random(seed ? seed : 1u) {}

    // Changes the devices for this pass; every statePasses passes asks for the next state.
    void Apply(long pass, HeadlessPlatform& platform);

    static const long statePasses;

private:
    unsigned Next();

    uint64_t random;
    int nextState = 0;
};

} // namespace Frame
