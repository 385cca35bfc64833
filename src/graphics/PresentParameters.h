#pragma once

namespace Frame
{

// What the device is (re)created with.
struct PresentParameters
{
    int backBufferWidth = 0;
    int backBufferHeight = 0;
    bool windowed = false;
    bool depthBuffer = true;
};

} // namespace Frame
