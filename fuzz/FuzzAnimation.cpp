// Animation files: a frame count and duration/next pairs.
#include "FuzzWorld.h"

#include "graphics/AnimationLibrary.h"
#include "graphics/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Frame;
    Fuzz::StartWorld();
    std::string path = Fuzz::Write(data, size);
    if (gAnimations)
    {
        gAnimations->LoadAnimation(path);
        // Played as a sprite would: following "next" must stay inside the list.
        const FrameList& frames = gAnimations->FindAnimation(path);
        size_t at = 0;
        for (int i = 0; i < 64 && at < frames.size(); ++i)
            at = size_t(frames[at].next) < frames.size() ? size_t(frames[at].next) : 0;
        gAnimations->library.erase(path);
    }
    return 0;
}
