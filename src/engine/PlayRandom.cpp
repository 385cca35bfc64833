#include "engine/PlayRandom.h"

#include "engine/StableHash.h"

namespace Frame
{

PlayRandom gPlayRandom;
PlayRandom gEffectRandom;

void PlayRandom::Seed(uint32_t seed)
{
    // An additive lagged-Fibonacci generator filled by the minimal standard generator, warmed
    // up by ten rounds: the same construction as the C library's default rand().
    int32_t word = static_cast<int32_t>(seed == 0 ? 1u : seed);
    table[0] = static_cast<uint32_t>(word);
    for (int i = 1; i < Degree; ++i)
    {
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        table[i] = static_cast<uint32_t>(word);
    }
    front = Separation;
    rear = 0;
    for (int i = 0; i < 10 * Degree; ++i)
        Next();
    draws = 0;
}

int PlayRandom::Next()
{
    table[front] += table[rear];
    const int result = static_cast<int>(table[front] >> 1);
    front = (front + 1) % Degree;
    rear = (rear + 1) % Degree;
    ++draws;
    return result;
}

uint64_t PlayRandom::StateHash() const
{
    StableHash hash;
    // In draw order from the next one, so the hash does not depend on where the ring starts.
    for (int i = 0; i < Degree; ++i)
        hash.U32(table[(rear + i) % Degree]);
    hash.U32(static_cast<uint32_t>((front - rear + Degree) % Degree));
    return hash.value;
}

} // namespace Frame
