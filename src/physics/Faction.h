#pragma once

namespace Frame
{

// Who fired a shot or owns a body, as the collision rules tell friend from foe (Body::faction).
namespace Faction
{
enum Type : int
{
    None = 0,
    Enemy = 4,
    Player = 5,
    // Fighters launched by a dreadnought: enemies that its own shots leave alone.
    DreadnoughtSpawn = 6,
};
} // namespace Faction

} // namespace Frame
