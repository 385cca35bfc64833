#pragma once

#include <string>
#include <vector>

namespace Frame
{

// Image decoding and PNG writing through SDL_image, shared by both draw devices.
class ImageFile
{
public:
    // Sides beyond this are refused rather than allocated.
    static constexpr int maxSide = 8192;

    // Top-down RGBA; pixels of exactly colorKey (ARGB, opaque) become transparent black.
    static bool Load(const std::string& path, unsigned colorKey, std::vector<unsigned char>& rgba,
                     int& width, int& height);
    static bool SavePng(const std::string& path, const std::vector<unsigned char>& rgba, int width,
                        int height);
    // The PNG file's bytes in memory, for callers that write files their own way.
    static bool EncodePng(const std::vector<unsigned char>& rgba, int width, int height,
                          std::string& bytes);
};

} // namespace Frame
