// Archetype files: components and their fields, turrets, junk.
#include "FuzzWorld.h"

#include "objects/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Frame;
    Fuzz::StartWorld();
    std::string path = Fuzz::Write(data, size);
    gFactory->Create(path);
    Fuzz::Reset();
    return 0;
}
