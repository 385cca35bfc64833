#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Frame
{

class Body;
class BodyList;

// The bullet-list fields the collision pass reads, one column each, plus a grid of the
// entries by side and position, so the pass visits for each main-list body only the entries
// near it, in list order. Copies of the bodies' values: the pass re-reads an entry whenever a
// broadcast may have changed it.
class BulletColumns
{
public:
    // One main-list body as the broad phase sees it.
    struct MainView
    {
        float x, y;
        // 0.7072 x width for boxes, width for the round kinds.
        float reach;
        int side;
        bool box, round, circle;
        // Landmines are flagged too, for the fuse test on the first walk.
        bool fuse;
    };

    void Clear();
    // Takes in bodies appended to `list` since the last call; false when there are none.
    bool Grow(const BodyList& list);
    // Sorts every entry into the grid; newcomers after this are kept beside it.
    void Index();
    void Sync(size_t j);
    void SyncAll();
    // Replaces the entries of `visit` from entry `from` on with those, in list order, that are
    // outside the play area or pass the broad test against `p` (or are landmines when
    // `p.fuse`); every other entry has nothing to do with `p`.
    void Collect(size_t from, const MainView& p);
    size_t Size() const { return body.size(); }

    std::vector<float> x, y, width, shiftCooldown;
    std::vector<int> side, shape;
    std::vector<Body*> body;
    std::vector<std::uint32_t> visit;

    // Grid cells are this many units square over the play area, one grid per side.
    static constexpr float cellSize = 16.0f;
    static constexpr int cellsAcross = 100;

private:
    bool Flag(size_t j, const MainView& p) const;
    // The entry's grid cell, or -1 when it belongs beside the grid.
    int CellOf(size_t j) const;
    void Place(size_t j);
    void CollectAll(size_t from, const MainView& p);
    void CollectNear(size_t from, const MainView& p);

    // Entries by cell (cellStart[c] to cellStart[c + 1]) as of the last Index.
    std::vector<std::uint32_t> cellStart, cellEntries, fill;
    // Entries kept beside the grid: outside it, too wide, on another side, or moved or added
    // since the last Index (their old slot in the grid no longer counts).
    std::vector<std::uint32_t> loose;
    std::vector<int> cellOf;
    std::vector<unsigned char> isLoose;
    // The widest gridded entry (at most cellSize).
    float widest = 0.0f;
    bool indexed = false;
    Body* tail = nullptr;
};

} // namespace Frame
