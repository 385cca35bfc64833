/*
 * Answers whether circles, boxes and points overlap, using plain arithmetic with no shared state.
 * Upright boxes are handled by clamping, turned ones by projecting onto axes and comparing
 * extents. The turned-box test feeds Project's ranges to IntervalsOverlap, one axis at a time.
 */
#include "physics/Geometry.h"

#include <cmath>

namespace Frame
{

namespace
{
// The quarter turn as the game has always used it, not pi / 2.
constexpr float QuarterTurn = 1.5708f;

// A box's corners projected on an axis, shifted by `offset`.
void Project(float w, float h, float angle, float ax, float ay, float offset, float& lo, float& hi)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float hw = w / 2.0f;
    const float hh = h / 2.0f;
    const float xs[4] = {hw, -hw, hw, -hw};
    const float ys[4] = {hh, hh, -hh, -hh};
    lo = hi = 0.0f;
    for (int i = 0; i < 4; ++i)
    {
        const float px = xs[i] * c - ys[i] * s;
        const float py = xs[i] * s + ys[i] * c;
        // With w 4, h 2, no turn, axis (1, 0) and offset 5, the corners give the range 3 to 7.
        const float d = px * ax + py * ay + offset;
        if (i == 0 || d < lo)
            lo = d;
        if (i == 0 || d > hi)
            hi = d;
    }
}
} // namespace

bool CircleBoxOverlap(const Vector2& c, float r, const Vector2& b, float hw, float hh)
{
    // Clamping the circle's centre to the box gives the box point nearest to it; a centre inside
    // the box yields distance zero and always hits.
    const float qx = std::fmax(b.x - hw, std::fmin(c.x, b.x + hw));
    const float qy = std::fmax(b.y - hh, std::fmin(c.y, b.y + hh));
    const float dx = c.x - qx;
    const float dy = c.y - qy;
    return dx * dx + dy * dy <= r * r;
}

bool CircleTurnedBoxOverlap(const Vector2& c, float r, const Vector2& b, float hh, float hw,
                            float angle)
{
    return CircleTurnedBoxOverlap(c, r, b, hh, hw, std::cos(angle), std::sin(angle));
}

bool CircleTurnedBoxOverlap(const Vector2& c, float r, const Vector2& b, float hh, float hw,
                            float ux, float uy)
{
    const float dx = c.x - b.x;
    const float dy = c.y - b.y;
    // The centre offset is expressed in the box's own frame: alongU runs along the width, alongV
    // along the height. With hw 2, hh 1, r 1 and no turn, an offset of (3, 2) hits, although the
    // corner is about 1.41 away.
    const float alongV = -dx * uy + dy * ux;
    const float alongU = dx * ux + dy * uy;
    return std::fabs(alongV) <= hh + r && std::fabs(alongU) <= hw + r;
}

bool TurnedBoxesOverlap(const Vector2& ca, float wa, float ha, float angleA, const Vector2& cb,
                        float wb, float hb, float angleB)
{
    // Opposite sides are parallel, so two axes per box cover all the edge directions.
    const float axes[4] = {angleA, angleA + QuarterTurn, angleB, angleB + QuarterTurn};
    const float ox = ca.x - cb.x;
    const float oy = ca.y - cb.y;
    for (float axisAngle : axes)
    {
        const float ax = std::cos(axisAngle);
        const float ay = std::sin(axisAngle);
        float minA, maxA, minB, maxB;
        // Both ranges are measured from B's centre: A carries the projected centre offset, B
        // carries zero.
        Project(wa, ha, angleA, ax, ay, ox * ax + oy * ay, minA, maxA);
        Project(wb, hb, angleB, ax, ay, 0.0f, minB, maxB);
        // One axis with a gap proves the boxes apart, so the remaining axes can be skipped.
        if (!IntervalsOverlap(minA, maxA, minB, maxB))
            return false;
    }
    return true;
}

bool IntervalsOverlap(float minA, float maxA, float minB, float maxB)
{
    // Ranges that merely touch count, such as 0 to 2 and 2 to 5.
    return minA <= maxB && minB <= maxA;
}

bool PointInRect(const Vector2& p, const Vector2& c, float w, float h)
{
    return c.x - w / 2.0f <= p.x && p.x <= c.x + w / 2.0f && c.y - h / 2.0f <= p.y &&
           p.y <= c.y + h / 2.0f;
}

} // namespace Frame
