#pragma once

namespace Frame
{

class Body;

// The ship's two guns (straight and wave), their normal and rage volleys, and the bomb.
class PlayerWeapons
{
public:
    struct Shot
    {
        float x;
        float angle;
        float speed;
        const char* script;
    };
    struct Pattern
    {
        const Shot* shots;
        int count;
        float damage;
    };

    // The bullets one gun fires at a level; no bullets for a level outside 1..5.
    static Pattern StraightPattern(bool rage, int level);
    static Pattern WavePattern(bool rage, int level);

    // Fires both guns from the ship: straight first, then wave.
    static void FireGuns(Body* ship, bool rage, int straightLevel, int waveLevel);
    // A ring of fragments from the ship, and every enemy bullet and mine on its side destroyed.
    static void FireBomb(Body* ship);

    static constexpr float BombDamage = 100.0f;
};

} // namespace Frame
