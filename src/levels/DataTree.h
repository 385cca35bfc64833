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
    bool ParseFile(const std::string& path);

    // The level element: the first top-level element, or null.
    DataNode* Level() const { return root.Child(0); }

    DataNode root;
};

} // namespace Frame
