#include "graphics/TextureCoverage.h"

#include <algorithm>
#include <cmath>

namespace Frame
{

namespace
{
constexpr int maxColumns = 64;
// Target rows are taken this many at a time.
constexpr int bandPixels = 32;
constexpr int margin = 2;
} // namespace

TextureCoverage TextureCoverage::Measure(const unsigned char* rgba, int width, int height)
{
    TextureCoverage c;
    c.width = width;
    c.height = height;
    if (!rgba || width <= 0 || height <= 0)
        return c;
    const int columns = (width + tile - 1) / tile;
    const bool tiled = columns <= maxColumns;
    bool opaque = true;
    long empty = 0;
    if (tiled)
        c.rows.assign(size_t(height), 0);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* row = rgba + size_t(y) * size_t(width) * 4;
        std::uint64_t bits = 0;
        for (int x = 0; x < width; ++x)
        {
            const unsigned char a = row[size_t(x) * 4 + 3];
            opaque &= a == 255;
            if (a && tiled)
                bits |= std::uint64_t(1) << (x / tile);
        }
        if (tiled)
        {
            c.rows[size_t(y)] = bits;
            for (int t = 0; t < columns; ++t)
                empty += !(bits >> t & 1);
        }
    }
    c.opaque = opaque;
    // Worth it for big images at least half empty.
    c.sparse = tiled && long(width) * height >= 256 * 256 && empty * 2 > long(height) * columns;
    return c;
}

std::uint64_t TextureCoverage::Columns(long first, long last) const
{
    if (last - first + 1 >= height)
        first = 0, last = height - 1;
    std::uint64_t bits = 0;
    for (long r = first; r <= last; ++r)
        bits |= rows[size_t(((r % height) + height) % height)];
    return bits;
}

bool TextureCoverage::Clip(const QuadVertex quad[4], const float corners[4][2], int targetWidth,
                           int targetHeight, std::vector<Rect>& rects) const
{
    rects.clear();
    // The game's quads: corners (left, bottom), (left, top), (right, bottom), (right, top),
    // with the texture coordinates running along the same edges.
    const QuadVertex &a = quad[0], &b = quad[1], &c = quad[2], &d = quad[3];
    const bool shaped = a.u == b.u && c.u == d.u && a.v == c.v && b.v == d.v;
    auto near = [](float p, float q) { return std::fabs(p - q) < 1e-3f; };
    const bool upright = near(corners[0][0], corners[1][0]) && near(corners[2][0], corners[3][0]) &&
                         near(corners[0][1], corners[2][1]) && near(corners[1][1], corners[3][1]);
    const float u0 = std::min(a.u, c.u), u1 = std::max(a.u, c.u);
    const float x0 = corners[0][0], x1 = corners[2][0], y0 = corners[0][1], y1 = corners[1][1];
    if (!sparse || !shaped || !upright || !(u0 >= 0.0f && u1 <= 1.0f && u1 > u0) ||
        !std::isfinite(a.v) || !std::isfinite(b.v) || !std::isfinite(x0) || !std::isfinite(x1) ||
        !std::isfinite(y0) || !std::isfinite(y1) || x0 == x1 || y0 == y1)
        return false;
    (void)d;

    const int top = std::max(0, int(std::floor(std::min(y0, y1)))),
              bottom = std::min(targetHeight, int(std::ceil(std::max(y0, y1))));
    const int left = std::max(0, int(std::floor(std::min(x0, x1)))),
              right = std::min(targetWidth, int(std::ceil(std::max(x0, x1))));
    if (top >= bottom || left >= right)
        return false;
    const int columns = (width + tile - 1) / tile;
    long covered = 0;
    // Rectangles still open at the previous band's lower edge, to extend when a run repeats.
    std::vector<size_t> open, stillOpen;
    for (int band = top; band < bottom; band += bandPixels)
    {
        const int bandEnd = std::min(bottom, band + bandPixels);
        // Target rows band..bandEnd as quad parameters, then as texture rows.
        const double t0 = (double(band) - y0) / (double(y1) - y0);
        const double t1 = (double(bandEnd) - y0) / (double(y1) - y0);
        const double va = a.v + (double(b.v) - a.v) * t0, vb = a.v + (double(b.v) - a.v) * t1;
        const long first = long(std::floor(std::min(va, vb) * height)) - 1;
        const long last = long(std::floor(std::max(va, vb) * height)) + 1;
        const std::uint64_t bits = Columns(first, last);
        stillOpen.clear();
        int runEnd = left;
        for (int col = 0; col < columns;)
        {
            if (!(bits >> col & 1))
            {
                ++col;
                continue;
            }
            int end = col;
            while (end + 1 < columns && (bits >> (end + 1) & 1))
                ++end;
            // Texels col * tile - 1 to (end + 1) * tile + 1, on the target.
            const double ua = (double(col) * tile - 1.0) / width;
            const double ub = (double(end + 1) * tile + 1.0) / width;
            const double sa = (ua - a.u) / (double(c.u) - a.u),
                         sb = (ub - a.u) / (double(c.u) - a.u);
            const double xa = x0 + (double(x1) - x0) * sa, xb = x0 + (double(x1) - x0) * sb;
            // Parts must not overlap, or a pixel would be drawn twice: bands share no row and
            // a run starts where the one before it ended at the latest.
            const int rx0 =
                std::max(runEnd, std::max(left, int(std::floor(std::min(xa, xb))) - margin));
            const int rx1 = std::min(right, int(std::ceil(std::max(xa, xb))) + margin);
            const int ry0 = band, ry1 = bandEnd;
            col = end + 1;
            if (rx0 >= rx1)
                continue;
            runEnd = rx1;
            bool extended = false;
            for (size_t k : open)
            {
                Rect& r = rects[k];
                if (r.x == rx0 && r.width == rx1 - rx0)
                {
                    covered += long(r.width) * (ry1 - (r.y + r.height));
                    r.height = ry1 - r.y;
                    stillOpen.push_back(k);
                    extended = true;
                    break;
                }
            }
            if (!extended)
            {
                rects.push_back(Rect{rx0, ry0, rx1 - rx0, ry1 - ry0});
                covered += long(rx1 - rx0) * (ry1 - ry0);
                stillOpen.push_back(rects.size() - 1);
            }
        }
        open.swap(stillOpen);
    }
    // Each rectangle is a draw of its own: clip only when it leaves out a good share.
    if (covered * 10 > long(right - left) * (bottom - top) * 7 || rects.size() > 48)
    {
        rects.clear();
        return false;
    }
    return true;
}

} // namespace Frame
