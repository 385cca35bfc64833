#pragma once

#include "objects/GameObjectComponent.h"
#include "objects/Vector2.h"

#include <list>
#include <string>
#include <vector>

namespace Frame
{

class Texture;
class Transform;

// One step of an animation: the cell that follows (-1 ends it) and how many draws a cell stays.
struct AnimationFrame
{
    int next = -1;
    int duration = 0;
};

using FrameList = std::vector<AnimationFrame>;

// A textured, tinted quad placed by its owner's Transform, optionally stepping through the cells
// of a sprite sheet.
class Sprite : public GameObjectComponent
{
public:
    Sprite();
    ~Sprite() override;

    void Initialize() override;
    void Serialize(std::istream& stream) override;

    // Writes the texture coordinates of the current cell into the cell quad.
    void PrepareCell();
    // One draw's worth of animation; false when the animation ended and the owner was destroyed.
    bool StepAnimation();

    static void RegisterKeyword();

    Vector2 size;
    Texture* texture = nullptr;
    Transform* transform = nullptr;
    float depth = 0.0f;
    std::string textureName;
    float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    int cell = 0;
    bool animated = false;
    FrameList frames;
    int columns = 1;
    int rows = 1;
    int ticks = 10;
    bool visible = true;
    bool drawn = false;
    float scrollStart = 0.0f;
    float scrollEnd = 800.0f;
    bool scrolling = false;
    float age = 0.0f;
    // Where the sprite sits in Graphics' list while registered, so leaving it is O(1).
    bool registered = false;
    std::list<Sprite*>::iterator node;
};

} // namespace Frame
