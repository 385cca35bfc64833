#pragma once

#include <string>

namespace Frame
{

// A device font; each device keeps its own glyph data behind this.
class Font
{
public:
    virtual ~Font() = default;
    // Frees what a device reset would invalidate.
    virtual void OnLostDevice() {}
    // Remakes it after the reset.
    virtual void OnResetDevice() {}

    std::string face;
    int height = 0;
    int weight = 0;
};

} // namespace Frame
