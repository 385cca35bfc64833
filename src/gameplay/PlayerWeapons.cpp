/*
 * Keeps the bullet tables for two guns and turns a rage flag and a level into volleys, or fires a
 * bomb. A table row is one bullet: x offset, angle, speed and script. Pick wraps a table as
 * pointer, count and damage, and Fire walks that pattern, calling the ship's Shoot once per row.
 * FireBomb uses no table: it shoots a full ring, emits a burst, then destroys enemy bullets found
 * in the physics bullet list. Patterns only borrow their rows, which is sound because the tables
 * live as long as the program.
 */
#include "gameplay/PlayerWeapons.h"

#include "physics/Faction.h"

#include "objects/Playfield.h"

#include "engine/EventCode.h"
#include "gameplay/GameEvent.h"
#include "graphics/Graphics.h"
#include "levels/GameStateManager.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "particles/ParticleSystem.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace Frame
{

namespace
{
// Degrees in the game's own rounding of pi, kept as floats like the angles it fired.
constexpr float Deg(int degrees)
{
    // The sum runs in double and is narrowed once. Deg(90) is 1.5708, not 1.570796, so a more
    // exact pi would change the angles bullets are fired at.
    return static_cast<float>(degrees * 3.1416 / 180.0);
}

const char* const Straight = "LuaScripts/Empty.lua";
const char* const Sine = "LuaScripts/SineBullet.lua";
const char* const NegSine = "LuaScripts/NegSineBullet.lua";
constexpr float WaveSpeed = 600.0f;
const char* const BulletFile = "PlayerBullet.txt";
constexpr float MuzzleY = 20.0f;

using Shot = PlayerWeapons::Shot;

const Shot straight1[] = {{0, Deg(90), 750, Straight}};
const Shot straight2[] = {{-10, Deg(90), 750, Straight}, {10, Deg(90), 750, Straight}};
// Side bullets mirror each other around x 0 and 90 degrees: -10 goes with 94 and 10 with 86, each
// 4 degrees off. Keep both halves in step when changing one.
const Shot straight3[] = {
    {-10, Deg(94), 700, Straight}, {10, Deg(86), 700, Straight}, {0, Deg(90), 750, Straight}};
const Shot straight4[] = {{-10, Deg(90), 750, Straight},
                          {10, Deg(90), 750, Straight},
                          {-5, Deg(94), 700, Straight},
                          {5, Deg(86), 700, Straight}};
const Shot straight5[] = {{-10, Deg(98), 650, Straight},
                          {10, Deg(82), 650, Straight},
                          {-5, Deg(94), 700, Straight},
                          {5, Deg(86), 700, Straight},
                          {0, Deg(90), 750, Straight}};

const Shot wave1[] = {{0, Deg(90), WaveSpeed, Sine}};
// Mirrored bullets also take opposite scripts, Sine at 10 and NegSine at -10.
const Shot wave2[] = {{10, Deg(90), WaveSpeed, Sine}, {-10, Deg(90), WaveSpeed, NegSine}};
const Shot wave3[] = {{0, Deg(90), WaveSpeed, Sine},
                      {10, Deg(82), WaveSpeed, Sine},
                      {-10, Deg(98), WaveSpeed, NegSine}};
const Shot wave4[] = {{10, Deg(90), WaveSpeed, Sine},
                      {-10, Deg(90), WaveSpeed, NegSine},
                      {10, Deg(82), WaveSpeed, Sine},
                      {-10, Deg(98), WaveSpeed, NegSine}};
// Six rows at level 5, not five, so the level can't be used as the bullet count here.
const Shot wave5[] = {{10, Deg(90), WaveSpeed, Sine},    {-10, Deg(90), WaveSpeed, NegSine},
                      {10, Deg(82), WaveSpeed, Sine},    {-10, Deg(98), WaveSpeed, NegSine},
                      {10, Deg(82), WaveSpeed, NegSine}, {-10, Deg(98), WaveSpeed, Sine}};

// Each rage level fires the one below it first, then two more bullets: level n is the first
// 2n bullets of the list.
const Shot rageStraight[] = {{-10, Deg(90), 750, Straight},  {10, Deg(90), 750, Straight},
                             {-5, Deg(94), 700, Straight},   {5, Deg(86), 700, Straight},
                             {-5, Deg(98), 700, Straight},   {5, Deg(82), 700, Straight},
                             {-10, Deg(102), 750, Straight}, {10, Deg(78), 750, Straight},
                             {-5, Deg(106), 700, Straight},  {5, Deg(74), 700, Straight}};
// Follows the same prefix rule: level 2 takes the first four rows, so moving a row changes lower
// levels too. Level 5 needs all ten.
const Shot rageWave[] = {{10, Deg(90), WaveSpeed, Sine},    {-10, Deg(90), WaveSpeed, NegSine},
                         {10, Deg(82), WaveSpeed, Sine},    {-10, Deg(98), WaveSpeed, NegSine},
                         {10, Deg(82), WaveSpeed, NegSine}, {-10, Deg(98), WaveSpeed, Sine},
                         {10, Deg(74), WaveSpeed, NegSine}, {-10, Deg(106), WaveSpeed, Sine},
                         {10, Deg(74), WaveSpeed, Sine},    {-10, Deg(106), WaveSpeed, NegSine}};

// Taking the array by reference lets the compiler deduce N, so the count can't drift from the
// table when rows are added.
template <int N> PlayerWeapons::Pattern Of(const Shot (&shots)[N], float damage)
{
    return {shots, N, damage};
}

// Damage is per bullet, indexed by level - 1. A straight rage volley adds up to 2 x 0.8 = 1.6 at
// level 1, 4 x 0.4 = 1.6 at level 2 and 10 x 0.4 = 4.0 at level 5.
constexpr float rageStraightDamage[5] = {0.8f, 0.4f, 0.4f, 0.4f, 0.4f};
constexpr float rageWaveDamage[5] = {0.8f, 0.4f, 0.2f, 0.2f, 0.2f};

// Damage per bullet falls as bullets are added: the full volley is worth 1.0, 1.6, 1.8, 1.6 and
// 1.0 over levels 1 to 5.
const PlayerWeapons::Pattern normalStraight[5] = {Of(straight1, 1.0f), Of(straight2, 0.8f),
                                                  Of(straight3, 0.6f), Of(straight4, 0.4f),
                                                  Of(straight5, 0.2f)};
const PlayerWeapons::Pattern normalWave[5] = {Of(wave1, 1.0f), Of(wave2, 0.8f), Of(wave3, 0.6f),
                                              Of(wave4, 0.4f), Of(wave5, 0.2f)};

PlayerWeapons::Pattern Pick(bool rage, int level, const PlayerWeapons::Pattern (&normal)[5],
                            const Shot* rageShots, const float (&rageDamage)[5])
{
    // Both branches below rely on this range. Level 0 would index -1, and level 6 in rage would
    // claim twelve rows of a ten-row table. The empty pattern makes Fire loop zero times.
    if (level < 1 || level > 5)
        return {nullptr, 0, 0.0f};
    // Level 3 in rage gives the first six rows with rageDamage[2].
    if (rage)
        return {rageShots, 2 * level, rageDamage[level - 1]};
    return normal[level - 1];
}

void Fire(Body* ship, const PlayerWeapons::Pattern& pattern)
{
    for (int i = 0; i < pattern.count; ++i)
    {
        const Shot& s = pattern.shots[i];
        // Every bullet carries the pattern's whole damage value, not a share of it.
        ship->Shoot(s.x, MuzzleY, s.angle, s.speed, s.script, pattern.damage, BulletFile, 0.0f);
    }
}
} // namespace

PlayerWeapons::Pattern PlayerWeapons::StraightPattern(bool rage, int level)
{
    return Pick(rage, level, normalStraight, rageStraight, rageStraightDamage);
}

PlayerWeapons::Pattern PlayerWeapons::WavePattern(bool rage, int level)
{
    return Pick(rage, level, normalWave, rageWave, rageWaveDamage);
}

void PlayerWeapons::FireGuns(Body* ship, bool rage, int straightLevel, int waveLevel)
{
    if (!ship)
        return;
    // The guns are looked up separately, so one at level 0 stays silent while the other still
    // fires.
    Fire(ship, StraightPattern(rage, straightLevel));
    Fire(ship, WavePattern(rage, waveLevel));
}

void PlayerWeapons::FireBomb(Body* ship)
{
    if (!ship)
        return;
    // 6.283 / 300 as a float, so the ring closes.
    constexpr float ringStep = 0.020943332f;
    // The angle is multiplied from i rather than summed, so rounding doesn't build up. The last
    // bullet, at 299 steps, is about 6.262, one step short of repeating the first.
    for (int i = 0; i < 300; ++i)
        ship->Shoot(0.0f, 0.0f, static_cast<float>(i) * ringStep, 2000.0f, Straight, BombDamage,
                    BulletFile, 0.0f);

    // The burst and the clearing both need the ship's side or position. Without a transform the
    // bomb is just the ring.
    Transform* t = ship->transform;
    if (!t)
        return;
    const bool inMenu = gStates && gStates->currentState == GameState::MainMenu;
    if (gParticles && (inMenu || t->side == Side::Alien || t->side == Side::Human))
    {
        // Where the ship is drawn: the alien side in the right half, the human side in the left.
        float x = t->position.x;
        if (!inMenu)
            x += t->side == Side::Alien ? Playfield::Offset : -Playfield::Offset;
        gParticles->EmitBurst(5, 1000.0f, x, t->position.y, 1.0f, 3.0f, 1.0f, 0.5f, 0.0f, 1.0f);
    }

    if (!gPhysics)
        return;
    // Lasers and bullets on the other side survive. The transform is tested before its side is
    // read.
    for (Body* b = gPhysics->bulletList.first; b; b = b->nextBody)
        if (b->faction == Faction::Enemy && b->transform && b->transform->side == t->side &&
            b->shape != ShapeKind::Laser)
            DestroyObject(b->owner);
}

} // namespace Frame
