#pragma once

#include <deque>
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
    // Past this many names (content naming ever new files, say) a file is read into the
    // overflow ring instead: memory stays bounded, and a reading in progress (archetypes nest
    // at most GameObjectFactory::maxNesting deep) keeps its bytes.
    static constexpr size_t maxFiles = 4096;
    static constexpr size_t overflowSlots = 16;
    std::deque<Entry> overflow;
};

} // namespace Frame
