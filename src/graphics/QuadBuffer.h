#pragma once

namespace Frame
{

// Position and one texture-coordinate set: 20 bytes.
struct QuadVertex
{
    float x, y, z;
    float u, v;
};

// Four vertices drawn as a two-triangle strip. The device owns the storage.
class QuadBuffer
{
public:
    enum Role
    {
        Static = 0,
        Cell = 1,
        Window = 2,
    };

    virtual ~QuadBuffer() = default;
    // Null when the buffer cannot be locked.
    virtual QuadVertex* Lock() { return vertices; }
    // Hands the vertices written since Lock to the device.
    virtual void Unlock() {}

    Role role = Static;
    QuadVertex vertices[4] = {};
};

} // namespace Frame
