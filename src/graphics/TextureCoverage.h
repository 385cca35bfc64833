#pragma once

#include "graphics/QuadBuffer.h"

#include <cstdint>
#include <vector>

namespace Frame
{

// Which parts of an image hold any pixel, measured once when it is loaded, so a mostly
// transparent layer can be drawn clipped to the parts that hold pixels: everywhere else its
// texels are transparent and the alpha test would discard them anyway.
class TextureCoverage
{
public:
    // Columns are grouped in tiles of this many texels.
    static constexpr int tile = 16;

    struct Rect
    {
        int x, y, width, height;
    };

    // From RGBA bytes, one row after another.
    static TextureCoverage Measure(const unsigned char* rgba, int width, int height);

    // Every alpha is 255.
    bool opaque = false;
    // Enough of the image is empty for clipping to pay.
    bool sparse = false;

    // The rectangles of a `targetWidth` x `targetHeight` target, in its own pixels, outside
    // which `quad` samples only transparent texels (with nearest sampling and repeating
    // coordinates). `corners` are where the quad's four corners land on the target. False when
    // the quad is not the game's axis-aligned kind or clipping would save little; it is then
    // drawn whole. The rectangles do not overlap, and reach a texel (and sideways two pixels)
    // past what they need, for rounding.
    bool Clip(const QuadVertex quad[4], const float corners[4][2], int targetWidth,
              int targetHeight, std::vector<Rect>& rects) const;

private:
    // Tiles holding a pixel in texel rows first..last, counted with wrapping.
    std::uint64_t Columns(long first, long last) const;

    int width = 0, height = 0;
    // Per texel row, bit c set when column tile c holds a pixel.
    std::vector<std::uint64_t> rows;
};

} // namespace Frame
