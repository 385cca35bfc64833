#pragma once

#include <list>
#include <memory>

namespace Frame
{

struct Vector2;
class Graphics;
class Sprite;
class Transform;

// The picture shown while the textures load: a backdrop and one pill per loaded group, each
// step drawn and presented at once. Its sprites are free-standing (no game objects).
class LoadingScreen
{
public:
    explicit LoadingScreen(Graphics& graphics);
    ~LoadingScreen();

    // Loads the backdrop, the pill and the effects, and shows the backdrop.
    void Show();
    // Adds the pill for a finished group (0-5) and shows the frame.
    void Progress(int step);
    // Forgets the screen's sprites (the caller has unregistered them).
    void Clear();

private:
    void Add(const char* path, const char* name, const Vector2& position, const Vector2& size,
             float depth);
    void Render();

    Graphics& graphics;
    std::list<std::unique_ptr<Sprite>> sprites;
    std::list<std::unique_ptr<Transform>> transforms;
};

} // namespace Frame
