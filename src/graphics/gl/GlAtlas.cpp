/*
 * Uploads images into GL textures, several small ones to a page, and hands out GlTexture objects
 * that know their page and their rectangle on it. Add fills a page shelf by shelf and counts its
 * textures in users; Release counts down and deletes the page with its last texture. The GL
 * context has to be current for all of this, and Add changes the bound texture, so a caller that
 * caches the binding must drop what it remembers.
 */
#include "graphics/gl/GlAtlas.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Frame
{

namespace
{
// Small textures share atlas pages so consecutive quads rarely change the bound texture, which
// is what costs most per draw on software GL. Larger ones get a page of their own.
constexpr int pageSide = 2048;
// A side of exactly 512 still goes on a shared page, where it takes 514 texels with its border.
constexpr int ownPageAbove = 512;
} // namespace

GlTexture* GlAtlas::Add(const unsigned char* rgba, int width, int height)
{
    // Leaves the new page bound, which the upload into a page of its own relies on.
    auto newPage = [&](int w, int h, bool shared)
    {
        auto page = std::make_unique<AtlasPage>();
        page->width = w;
        page->height = h;
        page->shared = shared;
        glGenTextures(1, &page->id);
        glBindTexture(GL_TEXTURE_2D, page->id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        pages.push_back(std::move(page));
        return pages.back().get();
    };

    AtlasPage* page = nullptr;
    int x = 0, y = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (width > ownPageAbove || height > ownPageAbove)
    {
        page = newPage(width, height, false);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    else
    {
        // Shelf packing with a one-texel border copied from the edges, so rounding at a
        // rectangle's edge never picks up a neighbour.
        int w = width + 2, h = height + 2;
        for (auto& candidate : pages)
        {
            AtlasPage& p = *candidate;
            if (!p.shared)
                continue;
            // The place is worked out in copies, so a page without room stays unchanged. With
            // cursorX at 1600 on a 2048 page, w = 514 would reach 2114, so a new shelf starts at
            // shelfY + shelfHeight with cursorX 0.
            int shelfY = p.shelfY, shelfHeight = p.shelfHeight, cursorX = p.cursorX;
            if (cursorX + w > p.width)
            {
                shelfY += shelfHeight;
                shelfHeight = 0;
                cursorX = 0;
            }
            if (shelfY + h > p.height)
                continue;
            p.shelfY = shelfY;
            p.cursorX = cursorX;
            p.shelfHeight = std::max(shelfHeight, h);
            page = &p;
            break;
        }
        if (!page)
        {
            page = newPage(pageSide, pageSide, true);
            page->shelfHeight = h;
        }
        x = page->cursorX + 1;
        y = page->shelfY + 1;
        page->cursorX += w;
        std::vector<unsigned char> padded(size_t(w) * size_t(h) * 4);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
            {
                // Clamping repeats the edge texels: for width 64, px 0 and 1 both read column 0,
                // and px 64 and 65 both read column 63.
                int sx = std::min(std::max(px - 1, 0), width - 1);
                int sy = std::min(std::max(py - 1, 0), height - 1);
                std::memcpy(&padded[(size_t(py) * size_t(w) + size_t(px)) * 4],
                            &rgba[(size_t(sy) * size_t(width) + size_t(sx)) * 4], 4);
            }
        glBindTexture(GL_TEXTURE_2D, page->id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x - 1, y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                        padded.data());
    }
    if (glGetError() != GL_NO_ERROR)
    {
        // A failed upload wastes its region; a page made for it alone goes again.
        if (!page->shared && page->users == 0)
        {
            // newPage appended this page last, so pop_back removes the same one.
            glDeleteTextures(1, &page->id);
            pages.pop_back();
        }
        return nullptr;
    }
    ++page->users;
    auto* texture = new GlTexture();
    texture->width = width;
    texture->height = height;
    texture->page = page;
    texture->coverage = TextureCoverage::Measure(rgba, width, height);
    // The rectangle leaves out the border: a 64 texel wide image at x = 1 on a 2048 page gets
    // 1/2048 and 64/2048.
    texture->rect[0] = float(x) / float(page->width);
    texture->rect[1] = float(y) / float(page->height);
    texture->rect[2] = float(width) / float(page->width);
    texture->rect[3] = float(height) / float(page->height);
    return texture;
}

GLuint GlAtlas::Release(GlTexture* texture)
{
    AtlasPage* page = texture->page;
    delete texture;
    if (!page || --page->users > 0)
        return 0;
    // Regions are not reused, so an emptied page goes as a whole.
    const GLuint id = page->id;
    glDeleteTextures(1, &page->id);
    for (auto it = pages.begin(); it != pages.end(); ++it)
        if (it->get() == page)
        {
            pages.erase(it);
            break;
        }
    // Erasing destroyed the page, hence the copy of its name taken before.
    return id;
}

void GlAtlas::Clear()
{
    // GlTexture objects are not deleted here and their page pointers dangle afterwards, so none
    // may go to Release once this has run.
    for (auto& page : pages)
        glDeleteTextures(1, &page->id);
    pages.clear();
}

} // namespace Frame
