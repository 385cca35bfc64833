/*
 * Turns text into GL textures, one per distinct line, and keeps them between calls. A map finds a
 * line's texture, while a list of the same strings holds the order of use; both must change
 * together, because a map entry stores its place in the list. Callers get pointers into the map,
 * so trimming has to wait until they are done with them. Rendering, trimming and destruction all
 * need the GL context current.
 */
#include "graphics/gl/GlTextCache.h"

#include "graphics/image/ImageFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Frame
{

namespace
{
constexpr size_t textCacheLimit = 256;
} // namespace

GlTextCache* GlTextCache::Open(const char* path, int height, int weight, const std::string& face)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        return nullptr;
    // The requested height is the line's cell height in pixels: pick the largest size that fits.
    TTF_Font* ttf = nullptr;
    // Point size and cell height differ, so each size is opened and measured: for height 20, a
    // 20-point face measuring 24 is closed and 19 is tried next. Sizes below 5 are not tried, so a
    // height of 4 or less gives null.
    for (int points = height; points > 4; --points)
    {
        ttf = TTF_OpenFont(path, points);
        if (!ttf)
            return nullptr;
        if (TTF_FontHeight(ttf) <= height)
            break;
        TTF_CloseFont(ttf);
        ttf = nullptr;
    }
    if (!ttf)
        return nullptr;
    auto* font = new GlTextCache();
    font->ttf = ttf;
    font->height = height;
    font->weight = weight;
    font->face = face;
    return font;
}

GlTextCache::~GlTextCache()
{
    for (auto& entry : lines)
        glDeleteTextures(1, &entry.second.texture);
    if (ttf)
        TTF_CloseFont(ttf);
}

int GlTextCache::LineSkip() const
{
    return TTF_FontLineSkip(ttf);
}

std::vector<const GlTextCache::Line*> GlTextCache::Lines(const std::string& text, bool singleLine)
{
    std::vector<std::string> split;
    if (singleLine)
        split.push_back(text);
    else
    {
        size_t start = 0;
        while (true)
        {
            size_t end = text.find('\n', start);
            // Empty pieces are kept: "a\n\nb" gives "a", "" and "b", and a trailing newline adds a
            // last empty line.
            split.push_back(text.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    std::vector<const Line*> rendered;
    for (const std::string& line : split)
    {
        auto found = lines.find(line);
        if (found != lines.end())
        {
            // Splicing moves the list node itself, so the stored iterator stays valid.
            ages.splice(ages.begin(), ages, found->second.age);
            rendered.push_back(&found->second);
            continue;
        }
        Line made;
        if (!line.empty())
        {
            SDL_Color white = {255, 255, 255, 255};
            SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, line.c_str(), white);
            if (surface)
            {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
                SDL_FreeSurface(surface);
                if (rgba && rgba->w <= ImageFile::maxSide)
                {
                    glGenTextures(1, &made.texture);
                    glBindTexture(GL_TEXTURE_2D, made.texture);
                    // GL counts the row length in pixels but pitch is in bytes, and rows may be
                    // padded. The setting outlives this upload, hence the reset to 0 after it.
                    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
                    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA,
                                 GL_UNSIGNED_BYTE, rgba->pixels);
                    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                    made.width = rgba->w;
                    made.height = rgba->h;
                }
                if (rgba)
                    SDL_FreeSurface(rgba);
            }
        }
        // Empty, failed and too wide lines are cached as well, with texture 0 and the font's
        // height.
        if (made.height == 0)
            made.height = TTF_FontHeight(ttf);
        ages.push_front(line);
        made.age = ages.begin();
        // Map elements stay put on a rehash, so pointers already in the result remain valid.
        rendered.push_back(&lines.emplace(line, made).first->second);
    }
    return rendered;
}

void GlTextCache::Trim()
{
    while (ages.size() > textCacheLimit)
    {
        auto found = lines.find(ages.back());
        if (found != lines.end())
        {
            // Deleting texture 0, as held by an empty line, does nothing in GL.
            glDeleteTextures(1, &found->second.texture);
            lines.erase(found);
        }
        ages.pop_back();
    }
}

} // namespace Frame
