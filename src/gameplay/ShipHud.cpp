/*
 * Puts the ship's lives and bomb counts on screen by changing the cell or texture of HUD sprites
 * that the graphics object already holds; a count outside the accepted range leaves the last
 * picture standing.
 */
#include "gameplay/ShipHud.h"

#include "graphics/Graphics.h"
#include "graphics/Sprite.h"

namespace Frame
{

namespace
{
void ShowBombTexture(const char* path)
{
    if (!path || !gGraphics || !gGraphics->bombsSprite)
        return;
    gGraphics->bombsSprite->texture = gGraphics->GetTexture(path);
}
} // namespace

void ShipHud::ShowLives(int lives, int lowest, int highest)
{
    if (!gGraphics || !gGraphics->livesSprite || lives < lowest || lives > highest)
        return;
    gGraphics->livesSprite->cell = 5 - lives;
}

// The file names are the content's own, capitals included; indexed by bombs held.
void ShipHud::ShowBombsAfterBomb(int bombs)
{
    static const char* const pictures[] = {"Assets/HUD/Bombs0.png", "Assets/HUD/bombs1.png",
                                           "Assets/HUD/Bombs2.png"};
    if (bombs >= 0 && bombs < 3)
        ShowBombTexture(pictures[bombs]);
}

void ShipHud::ShowBombsAfterPickUp(int bombs)
{
    // Index 0 is null so that the index can stay equal to the bomb count; ShowBombTexture returns
    // on it and the old picture remains.
    static const char* const pictures[] = {nullptr, "Assets/HUD/bombs1.png",
                                           "Assets/HUD/Bombs2.png", "Assets/HUD/Bombs3.png"};
    if (bombs >= 0 && bombs < 4)
        ShowBombTexture(pictures[bombs]);
}

} // namespace Frame
