#include "graphics/ScreenshotTaker.h"

#include "engine/UserFiles.h"
#include "graphics/IDrawDevice.h"
#include "graphics/ScreenText.h"
#include "graphics/image/ImageFile.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Frame
{

namespace
{
// duskfold-20270105-063012.png, then -2, -3 ... for more in the same second.
std::string FreeName(const std::string& folder)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::error_code error;
    for (int n = 1; n < 1000; ++n)
    {
        const std::string path = folder + "/duskfold-" + stamp +
                                 (n > 1 ? "-" + std::to_string(n) : std::string()) + ".png";
        if (!std::filesystem::exists(path, error))
            return path;
    }
    return std::string();
}
} // namespace

std::string ScreenshotTaker::Folder()
{
    const std::string data = UserFiles::DataDir();
    return data.empty() ? std::string() : data + "/screenshots";
}

std::string ScreenshotTaker::Take(IDrawDevice* device, const std::string& folder)
{
    noteTime = NoteSeconds;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    std::string bytes;
    const std::string path = folder.empty() ? std::string() : FreeName(folder);
    const bool read = !path.empty() && device && device->ReadBackBuffer(pixels, width, height);
    // The screen shows the frame opaque; blending leaves the back buffer's alpha below one in
    // places, which image viewers would show as holes.
    for (size_t i = 3; read && i < pixels.size(); i += 4)
        pixels[i] = 255;
    if (read && ImageFile::EncodePng(pixels, width, height, bytes) &&
        UserFiles::WriteAtomic(path, bytes))
    {
        // The name only: the folder is always the same and would not fit at small sizes.
        note = "SCREENSHOT SAVED: " + std::filesystem::path(path).filename().string();
        return path;
    }
    note = "THE SCREENSHOT COULD NOT BE SAVED";
    return std::string();
}

void ScreenshotTaker::ShowNote(ScreenText& text, int backWidth, float dt)
{
    if (noteTime <= 0.0f)
        return;
    noteTime -= dt;
    text.AddTextInBox(note, 0, 8, backWidth, 40,
                      TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine |
                          TextFormat::NoClip);
}

} // namespace Frame
