/*
 * Maps archetype keywords to a type id, a creator function and a flag that tells the factory
 * whether fields follow the word.
 */
#include "objects/ComponentRegistry.h"

#include <unordered_map>

namespace Frame
{

namespace
{
struct Entry
{
    int typeId;
    ComponentRegistry::Creator creator;
    bool serialize;
};

std::unordered_map<std::string, Entry>& Table()
{
    // Built on first use, so a Register call made during static start-up would still find a ready
    // table.
    static std::unordered_map<std::string, Entry> table;
    return table;
}

ComponentRegistry::TurretLinker turretLinker = nullptr;
} // namespace

void ComponentRegistry::Register(const std::string& keyword, int typeId, Creator creator,
                                 bool serialize)
{
    // A keyword registered again replaces its earlier entry.
    Table()[keyword] = Entry{typeId, creator, serialize};
}

bool ComponentRegistry::Find(const std::string& keyword, int& typeId, Creator& creator,
                             bool& serialize)
{
    auto it = Table().find(keyword);
    // On a miss the three outputs keep the caller's values.
    if (it == Table().end())
        return false;
    typeId = it->second.typeId;
    creator = it->second.creator;
    serialize = it->second.serialize;
    return true;
}

void ComponentRegistry::SetTurretLinker(TurretLinker linker) { turretLinker = linker; }
ComponentRegistry::TurretLinker ComponentRegistry::GetTurretLinker() { return turretLinker; }

} // namespace Frame
