#pragma once

#include "menus/MenuSprite.h"

namespace Frame
{

// An image drawn with a moving texture window (credits, help pages) that the mouse or the left
// stick scrolls.
class ScrollView
{
public:
    // Scrollable views show the upper half of their texture the right way up.
    void SetScrollable(bool on);
    void Step(float dt);

    MenuSprite sprite;
    float speed = 0.0f;
    bool scrollable = false;
};

} // namespace Frame
