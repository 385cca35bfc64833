// Clipping a quad to the parts of its texture that hold pixels must never lose a pixel that
// nearest sampling would show, and must never cover a pixel twice.

#include "graphics/TextureCoverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace Frame
{
namespace
{

// A w x h image, transparent but for a few random blobs.
std::vector<unsigned char> Blobs(int w, int h, std::mt19937& random)
{
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4, 0);
    for (int blob = 0; blob < 6; ++blob)
    {
        const int cx = int(random() % unsigned(w)), cy = int(random() % unsigned(h));
        const int r = 3 + int(random() % 30);
        for (int y = std::max(0, cy - r); y < std::min(h, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(w, cx + r); ++x)
                rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] = 1 + random() % 255;
    }
    return rgba;
}

TEST(TextureCoverage, ClippedPartsHoldEveryShownPixelOnce)
{
    std::mt19937 random(5);
    int clippedQuads = 0;
    for (int round = 0; round < 60; ++round)
    {
        const int w = 256 + int(random() % 3) * 144, h = 256 + int(random() % 4) * 181;
        const std::vector<unsigned char> image = Blobs(w, h, random);
        const TextureCoverage coverage = TextureCoverage::Measure(image.data(), w, h);
        ASSERT_FALSE(coverage.opaque);
        // A scrolling layer: the quad shows the texture one to one (or scaled), shifted by a
        // fraction of a texel in v and possibly flipped, partly off the target.
        const float scale = round % 3 == 0 ? 1.0f : 0.75f + float(random() % 100) / 100.0f;
        const float left = float(int(random() % 300)) - 100.0f,
                    bottom = float(int(random() % 300)) - 200.0f;
        const float start = float(random() % 100000) / 97.0f / float(h);
        const float span = round % 2 ? 1.0f : -1.0f;
        const QuadVertex quad[4] = {{-0.5f, -0.5f, 0, 0, start},
                                    {-0.5f, 0.5f, 0, 0, start + span},
                                    {0.5f, -0.5f, 0, 1, start},
                                    {0.5f, 0.5f, 0, 1, start + span}};
        const float x0 = left, x1 = left + w * scale, y0 = bottom, y1 = bottom + h * scale;
        const float corners[4][2] = {{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}};
        const int targetW = 800, targetH = 600;
        std::vector<TextureCoverage::Rect> rects;
        if (!coverage.Clip(quad, corners, targetW, targetH, rects))
            continue;
        ++clippedQuads;
        std::vector<int> hits(size_t(targetW) * targetH, 0);
        for (const TextureCoverage::Rect& r : rects)
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    ++hits[size_t(y) * targetW + size_t(x)];
        for (int y = 0; y < targetH; ++y)
            for (int x = 0; x < targetW; ++x)
            {
                const int n = hits[size_t(y) * targetW + size_t(x)];
                ASSERT_LE(n, 1) << "pixel " << x << "," << y << " drawn twice";
                const float s = (float(x) + 0.5f - x0) / (x1 - x0),
                            t = (float(y) + 0.5f - y0) / (y1 - y0);
                if (s < 0 || s >= 1 || t < 0 || t >= 1)
                    continue;
                const float u = s, v = start + span * t;
                const int tx = int(std::floor((u - std::floor(u)) * w)) % w;
                const int ty = int(std::floor((v - std::floor(v)) * h)) % h;
                if (image[(size_t(ty) * size_t(w) + size_t(tx)) * 4 + 3])
                {
                    ASSERT_EQ(n, 1)
                        << "pixel " << x << "," << y << " shows texel " << tx << "," << ty;
                }
            }
    }
    EXPECT_GT(clippedQuads, 20);
}

TEST(TextureCoverage, OpaqueAndDenseImagesAreDrawnWhole)
{
    std::vector<unsigned char> solid(300 * 300 * 4, 255);
    const TextureCoverage opaque = TextureCoverage::Measure(solid.data(), 300, 300);
    EXPECT_TRUE(opaque.opaque);
    EXPECT_FALSE(opaque.sparse);
    solid[7] = 0; // one transparent texel: no longer opaque, still not worth clipping
    const TextureCoverage almost = TextureCoverage::Measure(solid.data(), 300, 300);
    EXPECT_FALSE(almost.opaque);
    EXPECT_FALSE(almost.sparse);

    // A turned quad is never clipped.
    std::mt19937 random(1);
    const std::vector<unsigned char> sparse = Blobs(400, 400, random);
    const TextureCoverage coverage = TextureCoverage::Measure(sparse.data(), 400, 400);
    const QuadVertex quad[4] = {{-0.5f, -0.5f, 0, 0, 1},
                                {-0.5f, 0.5f, 0, 0, 0},
                                {0.5f, -0.5f, 0, 1, 1},
                                {0.5f, 0.5f, 0, 1, 0}};
    const float turned[4][2] = {{0, 10}, {10, 400}, {400, 0}, {410, 390}};
    std::vector<TextureCoverage::Rect> rects;
    EXPECT_FALSE(coverage.Clip(quad, turned, 800, 600, rects));
    EXPECT_TRUE(rects.empty());
}

} // namespace
} // namespace Frame
