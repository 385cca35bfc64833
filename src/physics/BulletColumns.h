#pragma once

#include <cstddef>
#include <vector>

namespace Frame
{

class Body;
class BodyList;

// The bullet-list fields the collision pass reads, one column each, so the broad phase for
// one main-list body runs as a tight loop over packed data. Copies of the bodies' values:
// the pass re-reads an entry whenever a broadcast may have changed it.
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
    void Sync(size_t j);
    void SyncAll();
    // flag[j] for j >= from: the entry is outside the play area or passes the broad test
    // against `p` (or is a landmine when `p.fuse`); every other entry has nothing to do.
    void Mark(size_t from, const MainView& p);
    size_t Size() const { return body.size(); }

    std::vector<float> x, y, width, shiftCooldown;
    std::vector<int> side, shape;
    std::vector<Body*> body;
    std::vector<unsigned char> flag;

private:
    Body* tail = nullptr;
};

} // namespace Frame
