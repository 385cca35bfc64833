// Timeline files: the XML subset, then the level clock run over them so their commands and
// spawns happen.
#include "FuzzWorld.h"

#include "levels/LevelScript.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Frame;
    Fuzz::StartWorld();
    std::string timeline = Fuzz::Write(data, size, "timeline.xml");
    std::string holder = "Script " + timeline + "\n";
    std::string archetype =
        Fuzz::Write(reinterpret_cast<const uint8_t*>(holder.data()), holder.size(), "level.txt");
    if (GameObject* level = gFactory->Create(archetype))
        if (auto* script = level->Get<LevelScript>(ComponentTypeId::LevelScript))
            for (int i = 0; i < 40; ++i)
                script->Update(0.5f);
    Fuzz::Reset();
    return 0;
}
