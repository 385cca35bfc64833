#include "levels/DataTree.h"

#include <fstream>
#include <sstream>

namespace Frame
{

bool DataTree::ParseFile(const std::string& path)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open())
        return false;
    // read() turns a failing read (a folder, say) into a short count; the parser's own
    // character reads would throw instead.
    std::string bytes;
    char chunk[4096];
    while ((file.read(chunk, sizeof chunk) || file.gcount() > 0) && bytes.size() <= maxBytes)
        bytes.append(chunk, size_t(file.gcount()));
    if (bytes.size() > maxBytes)
        return false;
    std::istringstream text(bytes);
    Parse(text);
    return true;
}

void DataTree::Parse(std::istream& stream)
{
    std::streambuf* in = stream.rdbuf();
    if (!in)
        return;
    const int end = std::char_traits<char>::eof();

    // The first line is the XML declaration. Lines are counted for the content checker.
    for (int c = in->sbumpc(); c != end && c != '\n'; c = in->sbumpc())
    {
    }
    int line = 2;
    auto next = [&]()
    {
        int c = in->sbumpc();
        if (c == '\n')
            ++line;
        return c;
    };

    DataNode* current = &root;
    std::string buffer;
    bool collecting = false;
    for (int c = next(); c != end; c = next())
    {
        if (!collecting)
        {
            if (c != '<')
                continue;
            c = next();
            if (c == end)
                break;
            if (c == '/')
            {
                // A closing tag at the top has nowhere to go: stay at the root.
                if (current->parent)
                    current = current->parent;
                continue;
            }
            buffer.clear();
            if (c != '_')
                buffer.push_back(char(c));
            collecting = true;
        }
        else if (c == '>')
        {
            current = current->AddChild(buffer);
            current->line = line;
            c = next();
            if (c == end)
                break;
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
            current->AddChild(buffer)->line = line;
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
