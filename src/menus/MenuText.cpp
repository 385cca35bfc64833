/*
 * Places single lines of text given in world units on the back buffer. Each public placer
 * stretches a box around its point and picks the alignment; Add converts two opposite corners with
 * ToPixels and hands the box to gScreenText. Nothing is kept between calls, and without a
 * gScreenText the text is dropped.
 */
#include "menus/MenuText.h"

#include "graphics/Graphics.h"
#include "graphics/IDrawDevice.h"
#include "graphics/ScreenText.h"
#include "menus/MenuSprite.h"

namespace Frame
{

namespace
{

constexpr float worldWidth = 800.0f;
constexpr float worldHeight = 600.0f;
// Half the height of the line box around a point; wide enough for the menu font at any size.
constexpr float halfLine = 15.0f;
constexpr float halfRow = 400.0f;

// (x0, y0) is the upper left corner, so y0 is the larger of the two: world y runs up while pixel
// rows run down.
void Add(const std::string& text, float x0, float y0, float x1, float y1, unsigned align)
{
    if (!gScreenText)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    MenuText::ToPixels(x0, y0, left, top);
    MenuText::ToPixels(x1, y1, right, bottom);
    gScreenText->AddTextInBox(text, left, top, right, bottom,
                              align | TextFormat::VCenter | TextFormat::SingleLine |
                                  TextFormat::NoClip);
}

} // namespace

void MenuText::ToPixels(float x, float y, int& left, int& top)
{
    const float width = gGraphics ? float(gGraphics->width) : worldWidth;
    const float height = gGraphics ? float(gGraphics->height) : worldHeight;
    // The added half rounds to the nearest pixel. At 1600 x 1200, x = -400 gives 0 and x = 0 gives
    // 800; y = 300 gives row 0.
    left = int((x + worldWidth / 2.0f) * width / worldWidth + 0.5f);
    top = int((worldHeight / 2.0f - y) * height / worldHeight + 0.5f);
}

void MenuText::Centred(const std::string& text, float x, float y)
{
    Add(text, x - halfRow, y + halfLine, x + halfRow, y - halfLine, TextFormat::Center);
}

void MenuText::Left(const std::string& text, float x, float y)
{
    // Only the left edge places the text; the box may run past the picture's right edge.
    Add(text, x, y + halfLine, x + 2.0f * halfRow, y - halfLine, TextFormat::Left);
}

void MenuText::Right(const std::string& text, float x, float y)
{
    Add(text, x - 2.0f * halfRow, y + halfLine, x, y - halfLine, TextFormat::Right);
}

void MenuText::OnSprite(const std::string& text, const MenuSprite& sprite, float dx, float dy)
{
    if (sprite)
        Centred(text, sprite.X() + dx, sprite.Y() + dy);
}

} // namespace Frame
