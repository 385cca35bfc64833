/*
 * Table-driven checks of the overlap functions, with cases placed exactly on a boundary and just
 * beyond it. Touching counts as overlap throughout, and an undefined input gives no overlap. Each
 * table row is passed straight to the function under test, and its text is printed when the row
 * fails. The functions differ in whether they take half or full sizes, so the numbers of one table
 * cannot be moved to another unchanged.
 */
#include "physics/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Frame
{
namespace
{

const float NaN = std::numeric_limits<float>::quiet_NaN();

struct CircleCase
{
    const char* what;
    Vector2 c1;
    float r1;
    Vector2 c2;
    float r2;
    bool touch;
};

// The boundary rows use small whole numbers, which float holds exactly, so equality is a fair
// test: the offset (3, 4) has length 5, which equals 2 + 3.
TEST(GeometryTest, CirclesOverlapInclusiveAtTheSumOfRadii)
{
    const CircleCase cases[] = {
        {"exactly r1 + r2 apart", {0, 0}, 3, {5, 0}, 2, true},
        {"just beyond", {0, 0}, 3, {5.001f, 0}, 2, false},
        {"3-4-5 diagonal on the boundary", {0, 0}, 2, {3, 4}, 3, true},
        {"same centre, zero radii", {1, 1}, 0, {1, 1}, 0, true},
        {"zero radii apart", {0, 0}, 0, {0.5f, 0}, 0, false},
        {"undefined centre", {NaN, 0}, 5, {0, 0}, 5, false},
    };
    for (const CircleCase& c : cases)
        EXPECT_EQ(CirclesOverlap(c.c1, c.r1, c.c2, c.r2), c.touch) << c.what;
}

struct CircleBoxCase
{
    const char* what;
    Vector2 c;
    float r;
    Vector2 b;
    // Half-extents: a circle of radius 3 touches the right edge from x = 13 because the box
    // reaches 10.
    float hw, hh;
    bool touch;
};

// The circle is measured from the box point nearest its centre. For (13, 9) that is the corner
// (10, 5), leaving (3, 4) and a distance of 5, so radius 5 touches and 4.99 does not.
TEST(GeometryTest, CircleBoxOverlapClampsToTheAxisAlignedBox)
{
    const CircleBoxCase cases[] = {
        {"touches the right edge", {13, 0}, 3, {0, 0}, 10, 5, true},
        {"just off the right edge", {13.01f, 0}, 3, {0, 0}, 10, 5, false},
        {"touches the top edge", {0, 8}, 3, {0, 0}, 10, 5, true},
        {"corner on the diagonal: 3-4-5", {13, 9}, 5, {0, 0}, 10, 5, true},
        {"corner just beyond", {13, 9}, 4.99f, {0, 0}, 10, 5, false},
        {"centre inside", {1, 1}, 0, {0, 0}, 10, 5, true},
    };
    for (const CircleBoxCase& c : cases)
        EXPECT_EQ(CircleBoxOverlap(c.c, c.r, c.b, c.hw, c.hh), c.touch) << c.what;
}

struct TurnedCase
{
    const char* what;
    Vector2 c;
    float r;
    Vector2 b;
    // Half-extents again, but with the height before the width, the reverse of CircleBoxCase. Rows
    // are filled by position, so swapped values would compile unnoticed.
    float hh, hw, angle;
    bool touch;
};

// The circle's centre is compared along the box's two axes only, each half-extent grown by the
// radius. At (11.9, 6.9) it is about 2.69 from the corner (10, 5), more than its radius of 2, yet
// it counts because 11.9 <= 12 and 6.9 <= 7. After a quarter turn the reach along x is 5 + 2 = 7,
// so 8 misses.
TEST(GeometryTest, CircleTurnedBoxOverlapTriesOnlyTheBoxAxes)
{
    const TurnedCase cases[] = {
        {"on the half-width plus radius", {12, 0}, 2, {0, 0}, 5, 10, 0, true},
        {"beyond it", {12.01f, 0}, 2, {0, 0}, 5, 10, 0, false},
        {"on the half-height plus radius", {0, 7}, 2, {0, 0}, 5, 10, 0, true},
        // Near a corner: outside the real box but inside the square band, so it counts.
        {"corner band counts", {11.9f, 6.9f}, 2, {0, 0}, 5, 10, 0, true},
        {"turned a quarter: the long side is vertical",
         {0, 12},
         2,
         {0, 0},
         5,
         10,
         1.5707964f,
         true},
        {"turned a quarter: x now meets the short side",
         {8, 0},
         2,
         {0, 0},
         5,
         10,
         1.5707964f,
         false},
    };
    for (const TurnedCase& c : cases)
        EXPECT_EQ(CircleTurnedBoxOverlap(c.c, c.r, c.b, c.hh, c.hw, c.angle), c.touch) << c.what;
}

struct BoxesCase
{
    const char* what;
    Vector2 ca;
    // Full widths and heights, unlike the half-extents in the circle tables. As half-extents, the
    // row with a gap at 10.5 would overlap.
    float wa, ha, angleA;
    Vector2 cb;
    float wb, hb, angleB;
    bool touch;
};

TEST(GeometryTest, TurnedBoxesOverlapBySeparatingAxes)
{
    const BoxesCase cases[] = {
        {"edges meet exactly", {0, 0}, 10, 10, 0, {10, 0}, 10, 10, 0, true},
        {"a gap between edges", {0, 0}, 10, 10, 0, {10.5f, 0}, 10, 10, 0, false},
        {"widths count in full", {0, 0}, 20, 2, 0, {15, 0}, 10, 2, 0, true},
        // A diamond's tip reaches 5 * sqrt(2) = 7.07 to the right: into the box at 12.
        {"diamond tip reaches the box", {0, 0}, 10, 10, 0.7854f, {12, 0}, 10, 10, 0, true},
        {"diamond tip short of it", {0, 0}, 10, 10, 0.7854f, {12.2f, 0}, 10, 10, 0, false},
        {"same centre", {3, 3}, 1, 1, 0.3f, {3, 3}, 4, 4, 1.0f, true},
        {"undefined angle never touches", {0, 0}, 10, 10, NaN, {0, 0}, 10, 10, 0, false},
    };
    for (const BoxesCase& c : cases)
        EXPECT_EQ(TurnedBoxesOverlap(c.ca, c.wa, c.ha, c.angleA, c.cb, c.wb, c.hb, c.angleB),
                  c.touch)
            << c.what;
}

// Both ends belong to an interval, and an interval lying wholly inside another overlaps it.
// PointInRect takes a centre and full sizes, so 100 x 40 reaches 50 and 20 from the centre.
TEST(GeometryTest, IntervalsAndPointInRectAreClosed)
{
    EXPECT_TRUE(IntervalsOverlap(0, 1, 1, 2));
    EXPECT_TRUE(IntervalsOverlap(1, 2, 0, 1));
    EXPECT_FALSE(IntervalsOverlap(0, 1, 1.0001f, 2));
    EXPECT_TRUE(IntervalsOverlap(0, 10, 3, 4));

    struct
    {
        Vector2 p;
        bool inside;
    } const points[] = {
        {{-50, 0}, true}, {{50, 0}, true},      {{0, 20}, true},       {{0, -20}, true},
        {{50, 20}, true}, {{50.01f, 0}, false}, {{0, -20.01f}, false}, {{NaN, 0}, false},
    };
    for (const auto& pt : points)
        EXPECT_EQ(PointInRect(pt.p, Vector2(0, 0), 100, 40), pt.inside) << pt.p.x << "," << pt.p.y;
    // A centre away from the origin shows that the point is taken relative to it: (110, 210) is
    // exactly the corner of the 20 x 20 square around (100, 200).
    EXPECT_TRUE(PointInRect(Vector2(110, 210), Vector2(100, 200), 20, 20));
}

} // namespace
} // namespace Frame
