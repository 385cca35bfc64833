#pragma once

namespace Frame
{

class Body;
class Graphics;

// The heads-up display over the world: the ship's meters, bomb count, boss bars and bubbles,
// the warning and hostiles banners and the low-health glow. The sprites it draws are the HUD
// slots of Graphics, filled by the state's archetypes.
class Hud
{
public:
    explicit Hud(Graphics& graphics) : graphics(graphics) {}

    // Meters for the ship (the parked one while it respawns or crosses), bombs, boss bars and
    // the bubbles that follow the ship.
    void DrawMeters(Body* player, Body* parked);
    // The warning banner while its time runs, on the ship's side.
    void DrawWarning(float dt);
    // The hostiles banner once the warning is over.
    void DrawHostiles(float dt);
    // The pulsing glow while the ship's health is under 25, fading out after.
    void DrawHealthWarning(float dt);

private:
    Graphics& graphics;
};

} // namespace Frame
