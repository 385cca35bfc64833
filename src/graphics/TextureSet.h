#pragma once

#include <list>
#include <map>
#include <string>

namespace Frame
{

class IDrawDevice;
class Sprite;
class Texture;

// The fixed list of images the game loads, in the groups the loading screen counts, and the
// textures loaded from them by path.
class TextureSet
{
public:
    // Loads (or reloads) one image; sprites on the old copy move to the new one. A file that
    // cannot be loaded is reported as a content fault and leaves the set as it was.
    void Load(IDrawDevice* device, const std::string& path, const std::list<Sprite*>& sprites);
    // The texture loaded from exactly this path, or null.
    Texture* Get(const std::string& path) const;
    // Hands every texture back to the device and forgets them.
    void ReleaseAll(IDrawDevice* device);

    // Number of groups in the list; each is a null-terminated array of paths.
    static int GroupCount();
    static const char* const* Group(int group);
    // Whether the path is one of the images the game loads (sprites can use no other).
    static bool IsListed(const std::string& path);

    // Image files whose pixels of this colour (ARGB) are transparent.
    static constexpr unsigned colorKey = 0xFFFF28AAu;

    std::map<std::string, Texture*> byPath;
};

} // namespace Frame
