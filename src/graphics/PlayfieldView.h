#pragma once

namespace Frame
{

class Body;
class Graphics;
struct Matrix4;
class QuadBuffer;
class Sprite;
class Texture;

// Draws the world: the scrolling backgrounds, every registered sprite culled to the two
// playfields and shifted onto its half of the screen, and the particles. Also holds the draw
// variants the HUD and the loading screen use.
class PlayfieldView
{
public:
    explicit PlayfieldView(Graphics& graphics) : graphics(graphics) {}

    // Sets the camera and draws the world layers, sprites, particles and the HUD meters.
    void DrawWorld();

    // Draw variants, each following the basic effect's protocol.
    // A sprite on its side's playfield (a body on both sides is drawn twice).
    void DrawGeneral(Sprite* sprite);
    // The copy of a both-sides body on the other playfield.
    void DrawSecondCopy(Sprite* sprite);
    // A background strip scrolled by the sprite's scroll window.
    void DrawScrolling(Sprite* sprite);
    // A one-column slice of the sprite at `percent` (0-99) of its width: the meters.
    void DrawBar(Sprite* sprite, float percent);
    // The body's collision box (turned with it) over it on its playfield: a faint fill and a
    // bright edge.
    void DrawHitbox(Body* body);
    // A sprite where it stands, with no playfield shift.
    void DrawPlain(Sprite* sprite);
    // One quad with the basic effect: technique, stream, matrix, texture, colour, passes.
    void DrawQuad(QuadBuffer* quad, const Matrix4& world, Texture* texture, const float color[4]);

private:
    Graphics& graphics;
};

} // namespace Frame
