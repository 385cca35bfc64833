#include "menus/MenuEntry.h"

namespace Frame
{

void MenuEntry::Activate(bool on)
{
    for (MenuEntry& child : children)
        child.sprite.Show(on);
    // The selected child's own contents follow (the first one right after a load).
    if (!children.empty())
    {
        size_t selected =
            childCurrent >= 0 && size_t(childCurrent) < children.size() ? size_t(childCurrent) : 0;
        children[selected].Activate(on);
    }
    for (ScrollView& view : scrollViews)
        view.sprite.Show(on);
    for (MenuButton& button : buttons)
        button.Show(on);
    for (MenuButton& slider : sliders)
        slider.Show(on);
    for (MenuButton& selector : selectors)
        selector.Show(on);
}

} // namespace Frame
