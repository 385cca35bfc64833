// High-score tables: the shipped file and the player's own, which the game rewrites.
#include "FuzzWorld.h"

#include "menus/HighScoreTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Frame;
    Fuzz::StartWorld();
    std::string path = Fuzz::Write(data, size);
    HighScoreTable table;
    table.Load(path);
    table.Qualifies(1000);
    table.Draw();
    // What the game writes it reads back as it was: a second save gives the same bytes.
    std::string saved = Fuzz::InputPath("saved");
    std::string resaved = Fuzz::InputPath("resaved");
    if (table.Save(saved))
    {
        HighScoreTable again;
        again.Load(saved);
        if (!again.Save(resaved) || Fuzz::Read(saved) != Fuzz::Read(resaved))
            __builtin_trap();
    }
    Fuzz::Reset();
    return 0;
}
