#pragma once

#include <string>

namespace Frame
{

// A device texture; each device keeps its own data behind this.
class Texture
{
public:
    virtual ~Texture() = default;

    std::string path;
    int width = 0;
    int height = 0;
};

} // namespace Frame
