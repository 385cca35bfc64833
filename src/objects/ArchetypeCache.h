#pragma once

#include <string>
#include <unordered_map>

namespace Frame
{

// Archetype files as they were when first asked for, so that a bullet fired every pass is made
// from memory instead of reopening and rereading its file. Loading a game state forgets them
// all, so an edited file is seen from the next state on.
class ArchetypeCache
{
public:
    // The file's bytes, read on the first request; null when it cannot be opened (remembered
    // too, until Clear).
    const std::string* Find(const std::string& fileName);
    // Forgets every file: the next request reads it afresh.
    void Clear();

private:
    struct Entry
    {
        bool opened = false;
        std::string bytes;
    };
    std::unordered_map<std::string, Entry> files;
};

} // namespace Frame
