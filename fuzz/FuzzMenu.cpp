// Menu files: the top file and each list kind, naming the content's other files.
#include "FuzzWorld.h"

#include "menus/MenuButton.h"
#include "menus/MenuEntry.h"
#include "menus/MenuLoader.h"
#include "menus/MenuSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Frame;
    Fuzz::StartWorld();
    if (size == 0)
        return 0;
    // The first byte picks the reader and the layout; the rest is the file.
    std::string path = Fuzz::Write(data + 1, size - 1);
    {
        MenuLoader loader((data[0] & 1) != 0);
        std::vector<MenuEntry> entries;
        std::vector<MenuSprite> decorations;
        std::vector<MenuButton> buttons;
        MenuButton selector;
        switch ((data[0] >> 1) % 6)
        {
        case 0:
            loader.LoadMenuFile(path, entries, decorations, buttons);
            break;
        case 1:
            entries = loader.LoadEntryList(path);
            break;
        case 2:
            decorations = loader.LoadDecorations(path);
            break;
        case 3:
            buttons = loader.LoadButtonList(path);
            break;
        case 4:
            loader.LoadSliders(path, buttons);
            break;
        default:
            loader.LoadSelector(path, selector, (data[0] & 0x80) != 0);
            break;
        }
    }
    Fuzz::Reset();
    return 0;
}
