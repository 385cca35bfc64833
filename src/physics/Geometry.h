#pragma once

#include "objects/Vector2.h"

namespace Frame
{

// Overlap tests of the collision pass; every bound is inclusive.

// Inline: the broad test of every pair in the collision pass.
inline bool CirclesOverlap(const Vector2& c1, float r1, const Vector2& c2, float r2)
{
    const float dx = c1.x - c2.x;
    const float dy = c1.y - c2.y;
    const float r = r1 + r2;
    return dx * dx + dy * dy <= r * r;
}
// Axis-aligned box given by its centre and half extents.
bool CircleBoxOverlap(const Vector2& c, float r, const Vector2& b, float hw, float hh);
// Tries only the box's own two axes, so corners are generous: the band around the box counts.
bool CircleTurnedBoxOverlap(const Vector2& c, float r, const Vector2& b, float hh, float hw,
                            float angle);
// The same with the angle's cosine and sine already known.
bool CircleTurnedBoxOverlap(const Vector2& c, float r, const Vector2& b, float hh, float hw,
                            float cosAngle, float sinAngle);
// Separating axes; full widths and heights.
bool TurnedBoxesOverlap(const Vector2& ca, float wa, float ha, float angleA, const Vector2& cb,
                        float wb, float hb, float angleB);
bool IntervalsOverlap(float minA, float maxA, float minB, float maxB);
// Full width and height around the centre.
bool PointInRect(const Vector2& p, const Vector2& c, float w, float h);

} // namespace Frame
