/*
 * Copies bullet-list fields into parallel arrays and flags the entries that one main-list body
 * must examine closely. Index j means the same body in every column. A pass starts with Clear and
 * Grow, then calls Mark for each main-list body; Sync refreshes an entry after its body may have
 * changed, and Mark must run again before the flags reflect that.
 */
#include "physics/BulletColumns.h"

#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/BodyList.h"

namespace Frame
{

namespace
{
constexpr float BroadScale = 0.7072f;
} // namespace

void BulletColumns::Clear()
{
    // Capacity stays: no allocation once the largest bullet count has been seen.
    x.clear();
    y.clear();
    width.clear();
    shiftCooldown.clear();
    side.clear();
    shape.clear();
    body.clear();
    flag.clear();
    tail = nullptr;
}

bool BulletColumns::Grow(const BodyList& list)
{
    // During a pass bodies only join at the end of the list, never leave.
    const size_t before = body.size();
    // Resumes after the last body visited, or from the head of the list after Clear.
    for (Body* b = tail ? tail->nextBody : list.first; b; b = b->nextBody)
    {
        // Moves on even for a body without a transform, so such a body is passed over once and not
        // looked at again until Clear.
        tail = b;
        if (!b->transform)
            continue;
        body.push_back(b);
        x.push_back(0);
        y.push_back(0);
        width.push_back(0);
        shiftCooldown.push_back(0);
        side.push_back(0);
        shape.push_back(0);
        flag.push_back(0);
        // Sync writes by index, so every column needs its new slot first.
        Sync(body.size() - 1);
    }
    return body.size() > before;
}

void BulletColumns::Sync(size_t j)
{
    const Body* b = body[j];
    const Transform* t = b->transform;
    x[j] = t->position.x;
    y[j] = t->position.y;
    width[j] = b->width;
    shiftCooldown[j] = b->shiftCooldown;
    side[j] = t->side;
    shape[j] = b->shape;
}

void BulletColumns::SyncAll()
{
    for (size_t j = 0; j < body.size(); ++j)
        Sync(j);
}

// Entries before `from` keep their old flags, which lets the caller mark only newcomers or the
// rest of a walk.
void BulletColumns::Mark(size_t from, const MainView& p)
{
    // One branch-free loop per kind of main body, so the compiler runs several entries at a
    // time. The sums are those of the pair tests themselves, so a flag is set exactly when
    // they would pass.
    const size_t n = body.size();
    const float* xs = x.data();
    const float* ys = y.data();
    const float* ws = width.data();
    const float* cools = shiftCooldown.data();
    const int* sides = side.data();
    const int* shapes = shape.data();
    unsigned char* flags = flag.data();
    const bool allSides = p.side == 2;
    const bool fuse = p.fuse;
    const int pSide = p.side;
    const float px = p.x, py = p.y, reach = p.reach;
    auto common = [&](size_t j) -> bool
    {
        const float qx = xs[j], qy = ys[j];
        // The negated comparisons make a NaN coordinate count as outside; the bitwise operators
        // avoid short-circuit branches.
        const bool outside =
            !(qx >= -800.0f) | !(qx <= 800.0f) | !(qy >= -800.0f) | !(qy <= 800.0f);
        return outside | (fuse & (shapes[j] == ShapeKind::Landmine));
    };
    auto distance2 = [&](size_t j)
    {
        const float dx = px - xs[j], dy = py - ys[j];
        return dx * dx + dy * dy;
    };
    if (p.box)
    {
        for (size_t j = from; j < n; ++j)
        {
            const float w = ws[j];
            const float d2 = distance2(j);
            const float rb = reach + w;
            // A laser's own width is scaled too, unlike a bullet's: with box width 20 (reach
            // 14.144) and entry width 10, a laser passes within 21.216 and a bullet within 24.144.
            const float rl = BroadScale * w + reach;
            const int s = shapes[j];
            const bool sideOk = (sides[j] == pSide) | allSides;
            const bool round = (s == ShapeKind::Bullet) | (s == ShapeKind::Landmine);
            const bool near =
                (round & (d2 <= rb * rb)) | ((s == ShapeKind::Laser) & (d2 <= rl * rl));
            flags[j] = common(j) | (sideOk & near);
        }
    }
    else if (p.round)
    {
        const bool circle = p.circle;
        for (size_t j = from; j < n; ++j)
        {
            const float r = reach + ws[j];
            const bool sideOk = (sides[j] == pSide) | allSides;
            // A circle ignores the cooldown; another round kind only meets entries whose cooldown
            // has run out.
            const bool near = (circle | (cools[j] <= 0.0f)) & (distance2(j) <= r * r);
            flags[j] = common(j) | (sideOk & near);
        }
    }
    else
    {
        // Neither box nor round: only leaving the area or the landmine fuse can set a flag.
        for (size_t j = from; j < n; ++j)
            flags[j] = common(j);
    }
}

} // namespace Frame
