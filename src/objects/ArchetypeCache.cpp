/*
 * Reads a whole file on the first request and answers later ones from memory. A failed open is
 * remembered like a success, but files that land in the overflow are not looked up there and are
 * read again at each request.
 */
#include "objects/ArchetypeCache.h"

#include <fstream>

namespace Frame
{

const std::string* ArchetypeCache::Find(const std::string& fileName)
{
    auto found = files.find(fileName);
    if (found != files.end())
        return found->second.opened ? &found->second.bytes : nullptr;
    Entry entry;
    std::ifstream file(fileName, std::ios::in | std::ios::binary);
    entry.opened = file.is_open();
    // read() turns a failing read (a folder, say) into a short count instead of throwing.
    char chunk[4096];
    // The last read usually falls short and fails, yet its bytes count: 5000 bytes arrive as 4096
    // and then 904.
    while (entry.opened && (file.read(chunk, sizeof chunk) || file.gcount() > 0))
        entry.bytes.append(chunk, size_t(file.gcount()));
    Entry* kept = nullptr;
    if (files.size() < maxFiles)
        kept = &files.emplace(fileName, std::move(entry)).first->second;
    else
    {
        // A pointer into the overflow stays good until enough later overflow reads push its entry
        // out; one into `files` lasts until Clear.
        if (overflow.size() >= overflowSlots)
            overflow.pop_front();
        overflow.push_back(std::move(entry));
        kept = &overflow.back();
    }
    return kept->opened ? &kept->bytes : nullptr;
}

void ArchetypeCache::Clear()
{
    files.clear();
    overflow.clear();
}

} // namespace Frame
