/*
 * Converts between image files and tightly packed RGBA bytes, with SDL surfaces as the step in
 * between. Loading checks the size, decodes, converts to one pixel format and then applies the
 * colour key. Saving wraps the caller's pixels in a surface without copying them and hands it to
 * the PNG encoder, which writes either to a path or, through a small set of stream callbacks, into
 * a string.
 */
#include "graphics/image/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace Frame
{

// A PNG's header gives its size before anything is decoded: refuse huge ones up front.
static bool PngHeaderTooLarge(const std::string& path)
{
    unsigned char header[24] = {};
    std::ifstream file(path, std::ios::binary);
    // The 24 bytes cover the 8-byte signature, the first chunk's length and type, then width and
    // height. A shorter file or another format is not refused here; Load leaves it to the decoder.
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)))
        return false;
    if (std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    auto read32 = [&](int at)
    {
        // PNG stores these fields most significant byte first: 00 00 20 00 is 8192 and passes, 00
        // 00 20 01 is refused. Staying unsigned keeps a value with its top bit set huge instead of
        // negative.
        return (unsigned(header[at]) << 24) | (unsigned(header[at + 1]) << 16) |
               (unsigned(header[at + 2]) << 8) | unsigned(header[at + 3]);
    };
    return read32(16) > unsigned(ImageFile::maxSide) || read32(20) > unsigned(ImageFile::maxSide);
}

bool ImageFile::Load(const std::string& path, unsigned colorKey, std::vector<unsigned char>& rgba,
                     int& width, int& height)
{
    if (PngHeaderTooLarge(path))
        return false;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return false;
    bool ok = false;
    // Other formats have their size checked only here, after decoding. On failure the caller's
    // width, height and rgba are left as they were.
    if (loaded->w > 0 && loaded->h > 0 && loaded->w <= maxSide && loaded->h <= maxSide)
    {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        if (converted)
        {
            width = converted->w;
            height = converted->h;
            rgba.resize(size_t(width) * size_t(height) * 4);
            SDL_LockSurface(converted);
            // The key is split to match the R, G, B, A byte order of the pixels: 0xFFFF00FF
            // matches bytes 255, 0, 255, 255. Alpha must match too, so a key of 0 matches only
            // pixels that are already transparent black and changes nothing.
            const unsigned char keyR = (colorKey >> 16) & 0xFF, keyG = (colorKey >> 8) & 0xFF,
                                keyB = colorKey & 0xFF, keyA = (colorKey >> 24) & 0xFF;
            for (int y = 0; y < height; ++y)
            {
                const unsigned char* row = static_cast<const unsigned char*>(converted->pixels) +
                                           size_t(y) * converted->pitch;
                unsigned char* out = rgba.data() + size_t(y) * size_t(width) * 4;
                // Rows are copied one at a time because the surface's pitch may be larger than
                // width * 4.
                std::memcpy(out, row, size_t(width) * 4);
                for (int x = 0; x < width; ++x)
                {
                    unsigned char* p = out + size_t(x) * 4;
                    if (p[0] == keyR && p[1] == keyG && p[2] == keyB && p[3] == keyA)
                        p[0] = p[1] = p[2] = p[3] = 0;
                }
            }
            SDL_UnlockSurface(converted);
            SDL_FreeSurface(converted);
            ok = true;
        }
    }
    SDL_FreeSurface(loaded);
    return ok;
}

namespace
{
// An SDL stream that grows a string: the encoder writes, and may seek back over what it wrote.
struct StringStream
{
    std::string* bytes;
    size_t at = 0;
};

Sint64 StreamSize(SDL_RWops* rw)
{
    return Sint64(static_cast<StringStream*>(rw->hidden.unknown.data1)->bytes->size());
}

Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    auto* stream = static_cast<StringStream*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? Sint64(stream->at)
                                                : Sint64(stream->bytes->size());
    if (base + offset < 0)
        return -1;
    // A position past the end is accepted; the string grows only at the next write, which fills
    // the gap with zeros.
    stream->at = size_t(base + offset);
    return Sint64(stream->at);
}

size_t StreamRead(SDL_RWops*, void*, size_t, size_t)
{
    return 0;
}

size_t StreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count)
{
    auto* stream = static_cast<StringStream*>(rw->hidden.unknown.data1);
    const size_t length = size * count;
    // Only the part beyond the current end adds length: with 100 bytes held, writing 4 at position
    // 8 overwrites bytes 8 to 11 and the size stays 100.
    if (stream->bytes->size() < stream->at + length)
        stream->bytes->resize(stream->at + length);
    std::memcpy(&(*stream->bytes)[stream->at], data, length);
    stream->at += length;
    return count;
}

int StreamClose(SDL_RWops* rw)
{
    // Frees only the stream object; the string belongs to EncodePng's caller.
    SDL_FreeRW(rw);
    return 0;
}
} // namespace

bool ImageFile::EncodePng(const std::vector<unsigned char>& rgba, int width, int height,
                          std::string& bytes)
{
    bytes.clear();
    // Widening to size_t before multiplying keeps large sides from overflowing int. A 4 by 2 image
    // needs 32 bytes; extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4)
        return false;
    // The surface borrows the vector's memory, so rgba must outlive it, and freeing the surface
    // leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_RWops* rw = surface ? SDL_AllocRW() : nullptr;
    if (!rw)
    {
        SDL_FreeSurface(surface);
        return false;
    }
    StringStream stream{&bytes};
    rw->size = StreamSize;
    rw->seek = StreamSeek;
    rw->read = StreamRead;
    rw->write = StreamWrite;
    rw->close = StreamClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    // The last argument makes the encoder close the stream, which frees rw through StreamClose, so
    // it must not be freed again here.
    const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok)
        bytes.clear();
    return ok && !bytes.empty();
}

bool ImageFile::SavePng(const std::string& path, const std::vector<unsigned char>& rgba, int width,
                        int height)
{
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4)
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace Frame
