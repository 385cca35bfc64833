#pragma once

#include "graphics/Font.h"

#include <epoxy/gl.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Frame
{

// The device's font: a TrueType face and a cache of the lines drawn with it, one GL texture per
// distinct line, the least recently used dropped first.
class GlTextCache : public Font
{
public:
    struct Line
    {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        std::list<std::string>::iterator age;
    };

    // The largest size of the face whose line cell fits `height` pixels; null when the font
    // file cannot be read.
    static GlTextCache* Open(const char* path, int height, int weight, const std::string& face);
    ~GlTextCache() override;

    // Whether a face is loaded.
    bool Usable() const { return ttf != nullptr; }
    // The distance between the tops of two lines, in pixels.
    int LineSkip() const;
    // The cached lines of the text (split at newlines unless singleLine), rendered on a miss.
    std::vector<const Line*> Lines(const std::string& text, bool singleLine);
    // Drops the least recently used lines beyond the cache's limit.
    void Trim();

private:
    TTF_Font* ttf = nullptr;
    std::unordered_map<std::string, Line> lines;
    std::list<std::string> ages; // most recently used first
};

} // namespace Frame
