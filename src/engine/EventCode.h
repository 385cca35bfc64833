/*
 * Fixed numbers for the events an EventMessage carries; 2 is unassigned, so they are not a gapless
 * range.
 */
#pragma once

namespace Frame
{

namespace EventCode
{
enum Type
{
    PlayerFired = 0,
    PlayerHit = 1,
    HumanSideShot = 3,
    AlienSideShot = 4,
    Explosion = 5,
    PowerUpCollected = 6,
    WormholeShift = 7,
    LandmineHit = 8,
    LaserFired = 9,
    Meteor = 10,
    BombUsed = 11,
    Warning = 12,
    MenuConfirm = 13,
    MenuMove = 14,
};
}

} // namespace Frame
