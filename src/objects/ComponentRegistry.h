#pragma once

#include <string>

namespace Frame
{

class GameObject;
class GameObjectComponent;

// Archetype keywords and the components they build. Each subsystem registers its own
// component types when its system is constructed, so the factory needs no knowledge of them.
class ComponentRegistry
{
public:
    using Creator = GameObjectComponent* (*)();
    // Links a freshly created turret object to its carrier (an earlier Body in the same file).
    using TurretLinker = void (*)(GameObject* carrier, GameObject* turret);

    static void Register(const std::string& keyword, int typeId, Creator creator, bool serialize);
    static bool Find(const std::string& keyword, int& typeId, Creator& creator, bool& serialize);
    static void SetTurretLinker(TurretLinker linker);
    static TurretLinker GetTurretLinker();
};

} // namespace Frame
