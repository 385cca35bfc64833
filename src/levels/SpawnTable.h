#pragma once

#include <string>

namespace Frame
{

class DataNode;
class GameObject;

// The kinds a timeline's "Spawn" element can name, each with its archetype file and slot.
class SpawnTable
{
public:
    // Handles every kind present in the element, each at most once (its first element).
    static void Spawn(DataNode* spawn);
    // Creates a scripted enemy placed, turned and scripted by the kind element's settings.
    static GameObject* SpawnEnemy(const std::string& fileName, DataNode* kind);
    // The archetype file a kind element spawns, or "" when the name is not a kind.
    static std::string FileOf(const std::string& kind);
    // Marks every enemy shot, laser and landmine for destruction (the victory command).
    static void ClearEnemyShots();

    // A setting of a kind element read as a number; missing or non-numeric gives 0.
    static float Setting(DataNode* kind, const char* name);
    static const float degreesToRadians;
};

} // namespace Frame
