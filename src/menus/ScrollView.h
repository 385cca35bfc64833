#pragma once

#include "menus/MenuSprite.h"

namespace Frame
{

// An image drawn with a moving texture window (credits, help pages) that the mouse, the wheel or
// the left stick scrolls. Left alone it scrolls by itself, top to bottom, then starts over.
class ScrollView
{
public:
    // Scrollable views show the upper half of their texture the right way up.
    void SetScrollable(bool on);
    void Step(float dt);

    MenuSprite sprite;
    float speed = 0.0f;
    bool scrollable = false;
    // Seconds since the player last scrolled, and how long the bottom has been showing.
    float idle = 0.0f;
    float atBottom = 0.0f;
};

} // namespace Frame
