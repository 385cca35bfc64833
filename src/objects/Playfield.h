#pragma once

namespace Frame
{

// Which playfield a transform is on. The screen shows the human playfield in its left half and
// the alien one in its right; world x runs -200..200 on each.
namespace Side
{
enum Type : int
{
    Alien = 0,
    Human = 1,
    // On both playfields at once: the camera, the HUD, menus, and bodies that touch both sides.
    Both = 2,
    // Drawn where it stands, never shifted or culled.
    Overlay = 3,
};
} // namespace Side

namespace Playfield
{
// How far a side's world x moves to reach its half of the screen: alien +, human -.
constexpr float Offset = 200.0f;
// Half the width of one playfield in world units.
constexpr float HalfWidth = 200.0f;
} // namespace Playfield

} // namespace Frame
