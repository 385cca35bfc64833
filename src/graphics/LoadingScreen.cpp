/*
 * Draws loading feedback outside the normal world pass: Show and Progress each register one sprite
 * with the graphics object and push out a complete frame. Registration is by raw pointer while the
 * lists here own the sprites, so they must be unregistered before Clear or destruction. Rendering
 * walks the whole registered list, so earlier pills stay visible as new ones are added.
 */
#include "graphics/LoadingScreen.h"

#include "graphics/Graphics.h"
#include "graphics/IDrawDevice.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"

namespace Frame
{

LoadingScreen::LoadingScreen(Graphics& graphics) : graphics(graphics) {}

LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::Show()
{
    graphics.LoadTexture("Assets/MENUItems/LoadingScreen.png");
    graphics.LoadTexture("Assets/MENUItems/LoadingPill.png");
    graphics.LoadEffects();

    Add("Assets/MENUItems/LoadingScreen.png", "Assets/MENUItems/Loading Screen",
        Vector2{0.0f, 0.0f}, Vector2{800.0f, 600.0f}, 1.0f);
    Render();
}

void LoadingScreen::Progress(int step)
{
    // Pills are spaced 100 units apart but are 110 wide, so neighbours overlap by 10: step 0 is
    // centred at x -242 and step 5 at 258.
    Add("Assets/MENUItems/LoadingPill.png", "Assets/MENUItems/LoadingPill",
        Vector2{-242.0f + 100.0f * float(step), -250.0f}, Vector2{110.0f, 42.0f}, 0.0f);
    Render();
}

void LoadingScreen::Clear()
{
    sprites.clear();
    transforms.clear();
}

void LoadingScreen::Add(const char* path, const char* name, const Vector2& position,
                        const Vector2& size, float depth)
{
    auto transform = std::make_unique<Transform>();
    transform->position = position;
    auto sprite = std::make_unique<Sprite>();
    sprite->size = size;
    sprite->texture = graphics.GetTexture(path);
    sprite->textureName = name;
    sprite->depth = depth;
    // The raw pointer stays good after the move below, because moving a unique_ptr leaves the
    // object where it is.
    sprite->transform = transform.get();
    graphics.RegisterSprite(sprite.get());
    transforms.push_back(std::move(transform));
    sprites.push_back(std::move(sprite));
}

void LoadingScreen::Render()
{
    IDrawDevice* device = graphics.device;
    if (!device)
        return;
    unsigned drawsBefore = device->drawCount;
    device->Clear(Graphics::clearColor, 1.0f, 0);
    if (!device->BeginScene())
        return;
    graphics.SetupCamera();
    for (Sprite* sprite : graphics.sprites)
        graphics.playfield.DrawPlain(sprite);
    device->EndScene();
    graphics.drawsThisFrame = int(device->drawCount - drawsBefore);
    graphics.Capture(graphics.loadingCapturePath);
    device->Present();
}

} // namespace Frame
