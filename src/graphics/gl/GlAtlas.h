#pragma once

#include "graphics/Texture.h"
#include "graphics/TextureCoverage.h"

#include <epoxy/gl.h>

#include <memory>
#include <vector>

namespace Frame
{

// One GL texture holding packed images (shared) or a single large one.
struct AtlasPage
{
    GLuint id = 0;
    int width = 0, height = 0;
    bool shared = false;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    int users = 0;
};

// A texture as the device hands it out: its page and its rectangle there (0..1).
class GlTexture : public Texture
{
public:
    AtlasPage* page = nullptr;
    float rect[4] = {0, 0, 1, 1};
    TextureCoverage coverage;
};

// Packs small images onto shared pages so consecutive quads rarely change the bound texture
// (what costs most per draw on software GL); larger ones get a page of their own.
class GlAtlas
{
public:
    // Uploads top-down RGBA pixels (the caller has made the context current and checked the
    // size); null when GL refuses the upload.
    GlTexture* Add(const unsigned char* rgba, int width, int height);
    // Deletes the texture; its page goes with its last texture. Returns that page's GL name,
    // or 0 when the page stays.
    GLuint Release(GlTexture* texture);
    // Deletes every page (the device is going).
    void Clear();

    std::vector<std::unique_ptr<AtlasPage>> pages;
};

} // namespace Frame
