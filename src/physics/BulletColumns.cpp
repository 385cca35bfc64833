#include "physics/BulletColumns.h"

#include "objects/Playfield.h"

#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/BodyList.h"

#include <algorithm>
#include <cmath>

namespace Frame
{

namespace
{
constexpr float BroadScale = 0.7072f;
constexpr float PlayArea = 800.0f;
constexpr int Sides = 3;
constexpr int CellsPerSide = BulletColumns::cellsAcross * BulletColumns::cellsAcross;
// A main body reaching further than this is tested against every entry.
constexpr float GridReach = 400.0f;

int CellIndex(float v)
{
    // v is already clamped into the play area (or at most a search radius past it).
    const float c = std::floor((v + PlayArea) / BulletColumns::cellSize);
    return int(std::clamp(c, 0.0f, float(BulletColumns::cellsAcross - 1)));
}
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
    visit.clear();
    cellEntries.clear();
    loose.clear();
    indexed = false;
    cellOf.clear();
    isLoose.clear();
    tail = nullptr;
}

bool BulletColumns::Grow(const BodyList& list)
{
    // During a pass bodies only join at the end of the list, never leave.
    const size_t before = body.size();
    for (Body* b = tail ? tail->nextBody : list.first; b; b = b->nextBody)
    {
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
        cellOf.push_back(-1);
        isLoose.push_back(1);
        loose.push_back(std::uint32_t(body.size() - 1));
        Sync(body.size() - 1);
    }
    return body.size() > before;
}

int BulletColumns::CellOf(size_t j) const
{
    const float qx = x[j], qy = y[j], w = width[j];
    const int s = side[j];
    // Written as "inside" so that undefined values stay out of the grid.
    const bool inside = qx >= -PlayArea && qx <= PlayArea && qy >= -PlayArea && qy <= PlayArea;
    if (!inside || !(w >= 0.0f && w <= cellSize) || s < 0 || s >= Sides)
        return -1;
    return s * CellsPerSide + CellIndex(qy) * cellsAcross + CellIndex(qx);
}

void BulletColumns::Index()
{
    // A counting sort by cell keeps each cell's entries in list order.
    const size_t n = body.size();
    loose.clear();
    widest = 0.0f;
    // A few bullets are cheaper to walk than to sort: then all of them stay beside the grid.
    indexed = n >= 256;
    if (!indexed)
    {
        for (size_t j = 0; j < n; ++j)
        {
            cellOf[j] = -1;
            isLoose[j] = 1;
            loose.push_back(std::uint32_t(j));
        }
        return;
    }
    cellStart.assign(Sides * CellsPerSide + 1, 0);
    for (size_t j = 0; j < n; ++j)
    {
        cellOf[j] = CellOf(j);
        isLoose[j] = cellOf[j] < 0;
        if (isLoose[j])
            loose.push_back(std::uint32_t(j));
        else
        {
            ++cellStart[size_t(cellOf[j]) + 1];
            widest = std::max(widest, width[j]);
        }
    }
    for (size_t c = 1; c < cellStart.size(); ++c)
        cellStart[c] += cellStart[c - 1];
    cellEntries.resize(cellStart.back());
    fill.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t j = 0; j < n; ++j)
        if (!isLoose[j])
            cellEntries[fill[size_t(cellOf[j])]++] = std::uint32_t(j);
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
    Place(j);
}

void BulletColumns::Place(size_t j)
{
    // An entry that left its cell is kept beside the grid until the next Index.
    if (isLoose[j] || CellOf(j) == cellOf[j])
        return;
    isLoose[j] = 1;
    loose.push_back(std::uint32_t(j));
}

void BulletColumns::SyncAll()
{
    for (size_t j = 0; j < body.size(); ++j)
        Sync(j);
    Index();
}

inline bool BulletColumns::Flag(size_t j, const MainView& p) const
{
    // The sums are those of the pair tests themselves, so a flag is set exactly when they
    // would pass.
    const float qx = x[j], qy = y[j];
    const int s = shape[j];
    const bool outside =
        !(qx >= -PlayArea) | !(qx <= PlayArea) | !(qy >= -PlayArea) | !(qy <= PlayArea);
    const bool common = outside | (p.fuse & (s == ShapeKind::Landmine));
    const bool sideOk = (side[j] == p.side) | (p.side == Side::Both);
    const float dx = p.x - qx, dy = p.y - qy;
    const float d2 = dx * dx + dy * dy;
    const float w = width[j];
    if (p.box)
    {
        const float rb = p.reach + w;
        const float rl = BroadScale * w + p.reach;
        const bool round = (s == ShapeKind::Bullet) | (s == ShapeKind::Landmine);
        const bool near = (round & (d2 <= rb * rb)) | ((s == ShapeKind::Laser) & (d2 <= rl * rl));
        return common | (sideOk & near);
    }
    if (p.round)
    {
        const float r = p.reach + w;
        const bool near = (p.circle | (shiftCooldown[j] <= 0.0f)) & (d2 <= r * r);
        return common | (sideOk & near);
    }
    return common;
}

void BulletColumns::Collect(size_t from, const MainView& p)
{
    visit.erase(std::lower_bound(visit.begin(), visit.end(), std::uint32_t(from)), visit.end());
    const size_t n = body.size();
    if (from >= n)
        return;
    // The grid pays off only for a body of ordinary size somewhere in the play area, and not
    // for a handful of newcomers.
    const bool gridded = indexed && !p.fuse && n - from > 64 && std::isfinite(p.x) &&
                         std::isfinite(p.y) && p.reach >= 0.0f && p.reach <= GridReach;
    if (gridded)
        CollectNear(from, p);
    else
        CollectAll(from, p);
}

void BulletColumns::CollectAll(size_t from, const MainView& p)
{
    for (size_t j = from; j < body.size(); ++j)
        if (Flag(j, p))
            visit.push_back(std::uint32_t(j));
}

void BulletColumns::CollectNear(size_t from, const MainView& p)
{
    const size_t first = visit.size();
    if (p.box || p.round)
    {
        // No gridded entry is wider than `widest`, so one that can pass lies within this.
        const float radius = p.reach + widest + 1.0f;
        const int x0 = CellIndex(p.x - radius), x1 = CellIndex(p.x + radius);
        const int y0 = CellIndex(p.y - radius), y1 = CellIndex(p.y + radius);
        for (int s = 0; s < Sides; ++s)
        {
            if (p.side != Side::Both && p.side != s)
                continue;
            for (int cy = y0; cy <= y1; ++cy)
            {
                const size_t row = size_t(s * CellsPerSide + cy * cellsAcross);
                const std::uint32_t end = cellStart[row + size_t(x1) + 1];
                for (std::uint32_t k = cellStart[row + size_t(x0)]; k < end; ++k)
                {
                    const std::uint32_t j = cellEntries[k];
                    if (j >= from && !isLoose[j] && Flag(j, p))
                        visit.push_back(j);
                }
            }
        }
    }
    for (std::uint32_t j : loose)
        if (j >= from && Flag(j, p))
            visit.push_back(j);
    std::sort(visit.begin() + std::ptrdiff_t(first), visit.end());
}

} // namespace Frame
