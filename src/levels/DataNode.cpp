#include "levels/DataNode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Frame
{

DataNode::~DataNode()
{
    DeleteChildren();
}

double DataNode::Number(const std::string& text)
{
    double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

int DataNode::Integer(const std::string& text)
{
    // Parsing stops at the first non-digit, so "2.9" gives 2; where long has 64 bits, "3000000000"
    // is held at 2147483647.
    long value = std::strtol(text.c_str(), nullptr, 10);
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

DataNode* DataNode::Child(int index) const
{
    if (index < 0 || index >= childCount)
        return nullptr;
    return children[size_t(index)];
}

std::string DataNode::ChildName(int index) const
{
    DataNode* child = Child(index);
    return child ? child->name : std::string();
}

DataNode* DataNode::FindChild(const std::string& childName) const
{
    for (DataNode* child : children)
        if (child->name == childName)
            return child;
    return nullptr;
}

DataNode* DataNode::AddChild(const std::string& childName)
{
    DataNode* child = new DataNode();
    child->name = childName;
    child->parent = this;
    children.push_back(child);
    childCount = int(children.size());
    return child;
}

void DataNode::SetValue(const std::string& value)
{
    // With children present only the first one's name changes; its own subtree and its siblings
    // stay.
    if (childCount > 0)
        children[0]->name = value;
    else
        AddChild(value);
}

namespace
{
void Finish(DataNode* node)
{
    std::printf("%s's children deleted\n", node->name.c_str());
    node->name.clear();
    node->children.clear();
    node->childCount = 0;
}
} // namespace

void DataNode::DeleteChildren()
{
    // Hand-edited files can nest arbitrarily deep, so the walk keeps its own stack instead of
    // recursing: last child first, each subtree before its root, as a recursive walk would.
    std::vector<std::pair<DataNode*, int>> stack;
    stack.emplace_back(this, childCount - 1);
    while (!stack.empty())
    {
        std::pair<DataNode*, int>& top = stack.back();
        if (top.second >= 0)
        {
            DataNode* child = top.first->children[size_t(top.second--)];
            std::printf("deleting %s\n", child->name.c_str());
            stack.emplace_back(child, child->childCount - 1);
            continue;
        }
        DataNode* done = top.first;
        stack.pop_back();
        Finish(done);
        if (done != this)
            delete done; // childless now: its destructor only prints its empty-name line
    }
    // A tree goes with its state: whoever reads the lines from a file or a pipe sees the state
    // change when it happens, not when the buffer fills.
    std::fflush(stdout);
}

} // namespace Frame
