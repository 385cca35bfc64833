/*
 * Reads simple tag text one character at a time and hangs the result under root. A tag becomes a
 * node and the current parent; text directly after it becomes a leaf child holding the value.
 * Attributes are not split off: they stay in the node's name.
 */
#include "levels/DataTree.h"

#include <fstream>

namespace Frame
{

bool DataTree::ParseFile(const std::string& path)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open())
        return false;
    Parse(file);
    return true;
}

void DataTree::Parse(std::istream& stream)
{
    std::streambuf* in = stream.rdbuf();
    if (!in)
        return;
    const int end = std::char_traits<char>::eof();

    // The first line is the XML declaration.
    for (int c = in->sbumpc(); c != end && c != '\n'; c = in->sbumpc())
    {
    }

    DataNode* current = &root;
    std::string buffer;
    bool collecting = false;
    for (int c = in->sbumpc(); c != end; c = in->sbumpc())
    {
        if (!collecting)
        {
            if (c != '<')
                continue;
            c = in->sbumpc();
            if (c == end)
                break;
            if (c == '/')
            {
                // A closing tag at the top has nowhere to go: stay at the root.
                if (current->parent)
                    current = current->parent;
                continue;
            }
            // One leading underscore is dropped from a tag, so <_12> yields a node named "12".
            buffer.clear();
            if (c != '_')
                buffer.push_back(char(c));
            collecting = true;
        }
        else if (c == '>')
        {
            current = current->AddChild(buffer);
            c = in->sbumpc();
            if (c == end)
                break;
            // A line break right after the tag marks a container, so its children follow; any
            // other character starts a value.
            if (c == '\n' || c == '\r')
            {
                collecting = false;
                continue;
            }
            buffer.clear();
            buffer.push_back(char(c));
        }
        else if (c == '<')
        {
            current->AddChild(buffer);
            // This '<' opens the value's closing tag: for <a>5</a>, leaf "5" goes under a, the
            // parent becomes current again, and "/a>" is skipped as text outside a tag.
            if (current->parent)
                current = current->parent;
            collecting = false;
        }
        else
        {
            buffer.push_back(char(c));
        }
    }
}

} // namespace Frame
