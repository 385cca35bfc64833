#pragma once

#include "levels/DataNode.h"

#include <istream>

namespace Frame
{

// A parsed timeline file: the root node (no name, no parent) and the reader that fills it.
class DataTree
{
public:
    // Reads a timeline byte by byte; broken input ends the parse, keeping what was read.
    void Parse(std::istream& stream);
    // False when the file cannot be opened or is larger than maxBytes.
    bool ParseFile(const std::string& path);
    static constexpr size_t maxBytes = size_t(16) << 20;

    // The level element: the first top-level element, or null.
    DataNode* Level() const { return root.Child(0); }

    DataNode root;
};

} // namespace Frame
