#pragma once

#include <filesystem>
#include <string>

namespace Frame
{
namespace Testing
{

// A fresh temporary folder that is the working directory while it lives, removed after; the
// label (a test's name) keeps folders of suites running side by side apart.
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::string& label);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // Writes the file (folders made as needed) under the scratch folder.
    void Write(const std::string& path, const std::string& text) const;

    std::filesystem::path dir;
    std::filesystem::path previous;
};

} // namespace Testing
} // namespace Frame
