/*
 * Moves the process-wide working directory into a new folder and back, so nested instances must
 * end in reverse order.
 */
#include "ScratchFolder.h"

#include <fstream>
#include <unistd.h>

namespace Frame
{
namespace Testing
{

ScratchFolder::ScratchFolder(const std::string& label)
{
    static int serial = 0;
    std::string name = label;
    // A slash would nest folders: "Mixer/Fade" becomes "Mixer_Fade", a single level.
    for (char& c : name)
        if (c == '/')
            c = '_';
    // The process id separates parallel runs; the serial separates folders within one.
    dir = std::filesystem::temp_directory_path() /
          ("duskfold-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" + name);
    std::filesystem::create_directories(dir);
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::current_path(previous);
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void ScratchFolder::Write(const std::string& path, const std::string& text) const
{
    std::filesystem::path full = dir / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
}

} // namespace Testing
} // namespace Frame
