#pragma once

#include <string>

namespace Frame
{

class MenuSprite;

// Menu text placed in world units (the 800 x 600 picture, origin at its centre, y up) and
// turned into back-buffer pixels at the size in use, so it sits where the images sit.
class MenuText
{
public:
    // Centred on (x, y).
    static void Centred(const std::string& text, float x, float y);
    // Starting at x (Left) or ending at x (Right), centred on y.
    static void Left(const std::string& text, float x, float y);
    static void Right(const std::string& text, float x, float y);
    // Centred on the sprite's rectangle, moved by (dx, dy).
    static void OnSprite(const std::string& text, const MenuSprite& sprite, float dx = 0.0f,
                         float dy = 0.0f);
    // Back-buffer pixels of a world point, for tests and callers that draw themselves.
    static void ToPixels(float x, float y, int& left, int& top);
};

} // namespace Frame
