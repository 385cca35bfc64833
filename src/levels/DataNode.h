#pragma once

#include <string>
#include <vector>

namespace Frame
{

// One element of a timeline file: a tag, or for a value leaf the value text.
class DataNode
{
public:
    DataNode() = default;
    DataNode(const DataNode&) = delete;
    DataNode& operator=(const DataNode&) = delete;
    ~DataNode();

    DataNode* Parent() const { return parent; }
    DataNode* Child(int index) const;
    std::string ChildName(int index) const;
    DataNode* FindChild(const std::string& childName) const;
    void SetName(const std::string& newName) { name = newName; }
    DataNode* AddChild(const std::string& childName);
    // Deletes the whole subtree, reporting each node on standard output.
    void DeleteChildren();

    // The element's value: the name of its first child ("" when it has none).
    std::string Value() const { return ChildName(0); }
    // Writes the value, adding the leaf when the element has none.
    void SetValue(const std::string& value);

    // Timeline text as a number: leading digits count, anything else (or an infinite or NaN
    // result) reads as 0.
    static double Number(const std::string& text);
    static int Integer(const std::string& text);

    std::string name;
    std::vector<DataNode*> children;
    DataNode* parent = nullptr;
    int childCount = 0;
    // Where the element starts in its file (1-based; 0 when not read from a file).
    int line = 0;
};

} // namespace Frame
